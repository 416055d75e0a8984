/*
 * Appends the size byte, then only that many data bytes.
 */
#include "image/GifSubBlock.h"

void GifSubBlock::Write(ByteBuffer& stream) const
{
    stream.push_back(size);
    stream.insert(stream.end(), data.begin(), data.begin() + size);
}
