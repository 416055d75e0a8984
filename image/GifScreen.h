#pragma once
// The logical screen descriptor of a GIF file.

#include <cstdint>

struct GifScreen {
    int width = 0;
    int height = 0;
    uint8_t packed = 0;
    uint8_t backgroundColorIndex = 0;
    bool hasGlobalTable = false;
    uint8_t colorResolution = 0;
    uint8_t tableBits = 1;  // the global table has 2^tableBits entries
    uint8_t aspectRatio = 0;
};
