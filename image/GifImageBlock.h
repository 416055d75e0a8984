#pragma once
// One image of a GIF file (introducer 0x2C): its descriptor, its local colour table and its raw
// LZW data as the sub-blocks of the file.

#include <cstdint>
#include <memory>

#include "image/GifBlock.h"
#include "image/GifColorTable.h"
#include "image/GifSubBlock.h"
#include "model/LinkedList.h"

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
    LinkedList<GifSubBlock> subBlocks;
};
