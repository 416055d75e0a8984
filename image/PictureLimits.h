#pragma once
// How large a decoded picture may be. A few bytes of header can claim a picture of billions of
// pixels; anything beyond these limits is refused before a byte of it is allocated.

#include <cstdint>
#include <optional>

inline constexpr uint64_t kMaxPicturePixels = uint64_t{1} << 28;

struct PictureLayout {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t stride = 0;      // bytes per row, a multiple of 4
    uint64_t imageBytes = 0;  // stride x height
};

// The row layout of a width x height picture of bitsPerPixel, or none when it is empty, has
// more than 2^28 pixels, or its bytes would not fit a BMP file's 32-bit size fields.
std::optional<PictureLayout> CheckedPictureLayout(uint64_t width, uint64_t height, uint32_t bitsPerPixel);
