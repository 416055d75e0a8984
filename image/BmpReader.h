#pragma once
// The program's own BMP reader. It takes what the platform's bitmap loader takes: the 40-byte
// information header and its 108- and 124-byte extensions, the 12-byte OS/2 core header,
// bottom-up and top-down rows, uncompressed, bit-field, RLE8 and RLE4 pixels, at 1, 4, 8, 16,
// 24 and 32 bits per pixel. Anything else is refused.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/Bitmap.h"

enum class BmpReadStatus {
    Ok,
    PixelsTruncated,  // the pixel data end early: the bitmap holds what there was, zero below
    HeaderTruncated,  // the file ends inside its headers or colour table
    Corrupt,          // the headers contradict themselves or the file
    Unsupported,      // a header size, depth or compression this reader does not take
    TooLarge,         // more than 2^28 pixels, or a size that overflows
};

struct BmpReadResult {
    std::optional<Bitmap> bitmap;
    BmpReadStatus status = BmpReadStatus::Corrupt;
};

BmpReadResult ReadBmp(std::span<const uint8_t> bytes);
// The same from a file: the headers first, then uncompressed rows straight into the bitmap.
// None when the file cannot be opened or read.
std::optional<BmpReadResult> ReadBmpFile(const std::string& path);
