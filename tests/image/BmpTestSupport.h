#pragma once
// BMP files for the reader's tests, written field by field so that every header kind and every
// odd value can be made on purpose.

#include <cstdint>
#include <optional>
#include <vector>

struct BmpParts {
    uint32_t headerSize = 40;  // 12, 40, 108 or 124 (or anything, to be refused)
    int32_t width = 1;
    int32_t height = 1;  // negative: top-down
    uint16_t bitCount = 24;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    std::vector<uint32_t> table;  // 0x00RRGGBB per entry (3 bytes each under the core header)
    uint32_t masks[3] = {0, 0, 0};
    bool writeMasks = false;      // after a 40-byte header, or inside a 108/124-byte one
    std::vector<uint8_t> pixels;  // raw pixel data as in the file
    std::optional<uint32_t> pixelOffset;
};

std::vector<uint8_t> BuildBmp(const BmpParts& parts);

// Packs pixel values (top-down, width per row) into file rows of bitCount, 4-byte padded,
// bottom-up unless topDown.
std::vector<uint8_t> PackRows(const std::vector<uint32_t>& values, int width, int bitCount,
                              bool topDown = false);
