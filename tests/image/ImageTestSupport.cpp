/*
 * Gives each test a folder of its own on disk, and reads little-endian fields and pixels out of
 * BMP bytes in memory. A TempFolder creates its directory on construction and deletes it with
 * everything inside on destruction, so paths from Write and PathOf are good only while it lives.
 * The readers do no bounds checks.
 */
#include "ImageTestSupport.h"

#include <fstream>
#include <random>
#include <stdexcept>

TempFolder::TempFolder()
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() /
                         ("zw-image-test-" + std::to_string(random()) + std::to_string(attempt));
        // False means the name is already taken, so another is tried; a folder that existed before
        // is never adopted, and later deleted.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("no temporary folder");
}

TempFolder::~TempFolder()
{
    // The overload with an error code keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, std::span<const uint8_t> bytes) const
{
    std::string path = PathOf(name);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::vector<std::string> TempFolder::Files() const
{
    // The order is whatever the file system gives; sort before comparing.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    return names;
}

uint32_t LittleU32(std::span<const uint8_t> b, size_t o)
{
    return static_cast<uint32_t>(b[o]) | static_cast<uint32_t>(b[o + 1]) << 8 |
           static_cast<uint32_t>(b[o + 2]) << 16 | static_cast<uint32_t>(b[o + 3]) << 24;
}

uint16_t LittleU16(std::span<const uint8_t> b, size_t o)
{
    return static_cast<uint16_t>(b[o] | b[o + 1] << 8);
}

Rgb3 Bmp24PixelAt(std::span<const uint8_t> bmp, int x, int y)
{
    const int width = static_cast<int>(LittleU32(bmp, 18));
    const int height = static_cast<int>(LittleU32(bmp, 22));
    // Rows are padded to 4 bytes: width 10 takes 30 bytes, stored as 32.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    const size_t at =
        LittleU32(bmp, 10) + static_cast<size_t>(height - 1 - y) * stride + static_cast<size_t>(x) * 3;
    return {bmp[at + 2], bmp[at + 1], bmp[at]};
}
