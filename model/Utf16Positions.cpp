#include "model/Utf16Positions.h"

#include <algorithm>

int64_t Utf16Positions::At(size_t offset)
{
    offset = std::min(offset, text_.size());
    // Nearer to the start than to the last answer: walk from the start instead.
    if (offset < offset_ && offset < offset_ - offset) {
        offset_ = 0;
        units_ = 0;
    }
    for (; offset_ < offset; ++offset_)
        units_ += Units(static_cast<unsigned char>(text_[offset_]));
    for (; offset_ > offset; --offset_)
        units_ -= Units(static_cast<unsigned char>(text_[offset_ - 1]));
    return units_;
}
