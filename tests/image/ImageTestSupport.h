#pragma once
// Small helpers the image tests share: a temporary folder, files, and reading pixels of a
// 24-bit BMP in memory.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "GifTestSupport.h"

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Write(const std::string& name, std::span<const uint8_t> bytes) const;
    std::string PathOf(const std::string& name) const { return (path_ / name).string(); }
    // Names of the files in the folder.
    std::vector<std::string> Files() const;

private:
    std::filesystem::path path_;
};

uint32_t LittleU32(std::span<const uint8_t> bytes, size_t offset);
uint16_t LittleU16(std::span<const uint8_t> bytes, size_t offset);

// The pixel (x, y) counted from the top of a 24-bit bottom-up BMP, as red, green, blue.
Rgb3 Bmp24PixelAt(std::span<const uint8_t> bmp, int x, int y);
