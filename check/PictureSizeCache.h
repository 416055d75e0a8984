#pragma once
// A PictureSizer that loads each picture file once, as a map window loads it, and remembers its
// size or why it failed. Safe to share between threads: a site's pages use the same few pictures.

#include <mutex>
#include <string>
#include <unordered_map>

#include "check/PictureSizer.h"

class PictureSizeCache : public PictureSizer {
public:
    std::optional<PictureSize> SizeOf(const std::string& path, std::string& reason) override;

private:
    struct Entry {
        std::optional<PictureSize> size;
        std::string reason;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
};
