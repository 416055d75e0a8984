#pragma once
// JPEG files for tests, made with libjpeg's encoder, and libjpeg's own quantised decode as the
// reference for pixels.

#include <cstdint>
#include <span>
#include <vector>

enum class JpegColour { Rgb, Grey, Cmyk };

struct JpegParts {
    int width = 10;
    int height = 3;
    JpegColour colour = JpegColour::Rgb;
    bool jfif = true;       // false: no JFIF segment (an Exif segment instead)
    int densityUnit = 0;    // 2: dots per centimetre
    int xDensity = 1;
    int yDensity = 1;
    bool progressive = false;
    bool fullChroma = false;  // true: colour components at full resolution (4:4:4)
};

std::vector<uint8_t> EncodeJpeg(const JpegParts& parts);

struct QuantisedDecode {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices;        // top-down
    std::vector<uint8_t> colormap[3];    // grey pictures: one component
    int colours = 0;
};

// libjpeg with one-pass quantisation to 256 colours and defaults otherwise.
QuantisedDecode ReferenceJpegDecode(std::span<const uint8_t> jpeg);
