#pragma once
// One data sub-block of a GIF file: a size byte (0 to 255) and that many data bytes. A list of
// them ends with the zero-size block, which is kept too.

#include <array>
#include <cstdint>

class GifSubBlock {
public:
    static constexpr int kMaxSize = 255;

    uint8_t size = 0;
    std::array<uint8_t, kMaxSize> data{};
};
