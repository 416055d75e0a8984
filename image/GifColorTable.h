#pragma once
// A GIF colour table, global or local: 2 to 256 entries of red, green, blue, 0.

#include <array>
#include <cstdint>

struct GifColorTable {
    static constexpr int kMaxEntries = 256;

    int entryCount = 0;
    std::array<std::array<uint8_t, 4>, kMaxEntries> entries{};

    // The table a file without a global one gets: entry i is (i, i, i), unscaled, so a small
    // table holds only dark greys.
    static GifColorTable GreyRamp(int entryCount)
    {
        GifColorTable table;
        table.entryCount = entryCount;
        for (int i = 0; i < entryCount; ++i) {
            auto v = static_cast<uint8_t>(i);
            table.entries[i] = {v, v, v, 0};
        }
        return table;
    }
};
