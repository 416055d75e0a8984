#include "image/PictureLimits.h"

namespace {
// Room left in a 32-bit file size for the headers and a full colour table.
constexpr uint64_t kMaxImageBytes = 0xFFFFFFFFull - 0x10000;
}  // namespace

std::optional<PictureLayout> CheckedPictureLayout(uint64_t width, uint64_t height, uint32_t bitsPerPixel)
{
    if (width == 0 || height == 0 || bitsPerPixel == 0 || bitsPerPixel > 32)
        return std::nullopt;
    // Each factor is checked on its own first, so that the products below cannot overflow.
    if (width > kMaxPicturePixels || height > kMaxPicturePixels || width * height > kMaxPicturePixels)
        return std::nullopt;
    uint64_t stride = (width * bitsPerPixel + 31) / 32 * 4;
    uint64_t imageBytes = stride * height;
    if (imageBytes > kMaxImageBytes)
        return std::nullopt;
    return PictureLayout{static_cast<uint32_t>(width), static_cast<uint32_t>(height),
                         static_cast<uint32_t>(stride), imageBytes};
}
