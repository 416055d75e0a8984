#pragma once
// One image of a GIF file (introducer 0x2C): its descriptor and its local colour table. Its LZW
// data are decoded (the first image's) or passed over as they are read, not kept.

#include <cstdint>
#include <memory>

#include "image/GifBlock.h"
#include "image/GifColorTable.h"

class GifImageBlock : public GifBlock {
public:
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    uint8_t packed = 0;
    bool interlaced = false;
    int localTableEntryCount = 0;
    std::unique_ptr<GifColorTable> localColorTable;
    uint8_t lzwMinimumCodeSize = 0;
};
