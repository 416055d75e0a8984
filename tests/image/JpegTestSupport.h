#pragma once
// JPEG files for tests, made with libjpeg's encoder, and libjpeg's own quantised decode as the
// reference for pixels.

#include <cstdint>
#include <span>
#include <vector>

enum class JpegColour { Rgb, Grey, Cmyk, Ycck };

struct JpegParts {
    int width = 10;
    int height = 3;
    JpegColour colour = JpegColour::Rgb;
    bool jfif = true;     // false: no JFIF segment (an Exif segment instead)
    int densityUnit = 0;  // 2: dots per centimetre
    int xDensity = 1;
    int yDensity = 1;
    bool progressive = false;
    bool fullChroma = false;  // true: colour components at full resolution (4:4:4)
    bool adobeMarker = true;  // CMYK and YCCK: write Adobe's APP14 segment
    // One pixel's components repeated over the whole picture; empty: a pattern of edges.
    std::vector<uint8_t> flat;
};

std::vector<uint8_t> EncodeJpeg(const JpegParts& parts);

struct QuantisedDecode {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices;      // top-down
    std::vector<uint8_t> colormap[3];  // grey pictures: one component
    int colours = 0;
};

// libjpeg with one-pass quantisation to 256 colours and defaults otherwise.
QuantisedDecode ReferenceJpegDecode(std::span<const uint8_t> jpeg);
// libjpeg's own RGB decode, top-down, three bytes a pixel; empty when it fails.
std::vector<uint8_t> ReferenceJpegRgb(std::span<const uint8_t> jpeg);
// A progressive JPEG whose first scan is repeated until it has scans scans in all.
// A progressive JPEG whose first scan is repeated until it has scans scans in all.
std::vector<uint8_t> JpegWithScans(int scans);
