#pragma once
// The four passes of an interlaced GIF image: lines 0, 8, 16, ..., then 4, 12, ..., then
// 2, 6, ..., then the odd lines. A pass whose first line is not above the height has no rows.

#include <cstdint>

struct GifInterlacePass {
    uint32_t firstLine;
    uint32_t step;
};
inline constexpr GifInterlacePass kGifInterlacePasses[4] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

// Calls visit(line) for each line in the order its row arrives.
template <typename Visit>
void ForEachGifLineInOrder(uint32_t height, bool interlaced, Visit visit)
{
    if (!interlaced) {
        for (uint32_t line = 0; line < height; ++line)
            visit(line);
        return;
    }
    for (const GifInterlacePass& pass : kGifInterlacePasses)
        for (uint32_t line = pass.firstLine; line < height; line += pass.step)
            visit(line);
}
