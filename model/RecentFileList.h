#pragma once
// The files the user opened last, newest first: pages and pictures alike, each once, at most
// eight. Kept by the settings store; the menus show it.

#include <cstddef>
#include <string>
#include <vector>

class RecentFileList {
public:
    static constexpr size_t kCapacity = 8;

    // Puts path first; an earlier mention of it goes, and the oldest entry beyond the capacity
    // drops off. An empty path changes nothing.
    void Add(const std::string& path);
    void Remove(const std::string& path);
    // Takes the stored entries in their order, skipping empty and repeated ones, up to the
    // capacity.
    void Assign(const std::vector<std::string>& paths);

    const std::vector<std::string>& Paths() const { return paths_; }

private:
    std::vector<std::string> paths_;
};
