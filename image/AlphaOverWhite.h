#pragma once
// Pixels with alpha laid over a white page, as blue, green, red.

#include <cstddef>
#include <cstdint>

// One row of red, green, blue, alpha to blue, green, red over white.
inline void RgbaOverWhiteToBgr(const uint8_t* rgba, uint8_t* bgr, size_t width)
{
    for (size_t x = 0; x < width; ++x, rgba += 4, bgr += 3) {
        const unsigned alpha = rgba[3];
        const unsigned white = 255 * (255 - alpha) + 127;
        bgr[0] = static_cast<uint8_t>((rgba[2] * alpha + white) / 255);
        bgr[1] = static_cast<uint8_t>((rgba[1] * alpha + white) / 255);
        bgr[2] = static_cast<uint8_t>((rgba[0] * alpha + white) / 255);
    }
}
