#pragma once
// A logical palette as a palette display would realise it: version 0x300, up to 256 entries.

#include <cstdint>
#include <vector>

struct PaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

struct LogicalPalette {
    static constexpr uint16_t kVersion = 0x300;
    uint16_t version = kVersion;
    std::vector<PaletteEntry> entries;
};
