#pragma once
// The extension records a GIF file may carry. They are read and kept, and play no part in the
// picture: a transparent colour shows as the colour its table gives it.

#include <array>
#include <cstdint>
#include <string>

#include "image/GifBlock.h"
#include "image/GifSubBlock.h"
#include "model/LinkedList.h"

// Label 0x01.
class GifPlainText : public GifBlock {
public:
    int gridLeft = 0;
    int gridTop = 0;
    int gridWidth = 0;
    int gridHeight = 0;
    uint8_t cellWidth = 0;
    uint8_t cellHeight = 0;
    uint8_t foregroundColorIndex = 0;
    uint8_t backgroundColorIndex = 0;
    LinkedList<GifSubBlock> subBlocks;
};

// Label 0xF9.
class GifControl : public GifBlock {
public:
    uint8_t packed = 0;
    uint8_t disposalMethod = 0;
    uint8_t userInput = 0;
    uint8_t transparency = 0;
    int delayTime = -1;  // -1 until read
    uint8_t transparentColorIndex = 0;
};

// Label 0xFE.
class GifComment : public GifBlock {
public:
    LinkedList<GifSubBlock> subBlocks;
};

// Label 0xFF.
class GifApplication : public GifBlock {
public:
    static constexpr int kIdentifierSize = 8;
    static constexpr int kMaxAuthenticationSize = 10;

    uint8_t blockSize = 0;  // normally 11
    std::string identifier;
    // The first (blockSize - 8) authentication bytes, at most 10; longer ones are skipped in the
    // file so that the sub-blocks after them are still read from the right place.
    std::array<uint8_t, kMaxAuthenticationSize> authentication{};
    int authenticationSize = 0;
    LinkedList<GifSubBlock> subBlocks;
};
