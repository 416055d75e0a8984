#pragma once
// The BMP file layout: the 14-byte file header and the 40-byte information header, all numbers
// little-endian.

#include <cstdint>

#include "image/ByteBuffer.h"

namespace bmp {

inline constexpr uint32_t kFileHeaderSize = 14;
inline constexpr uint32_t kCoreHeaderSize = 12;  // OS/2 1.x
inline constexpr uint32_t kInfoHeaderSize = 40;
inline constexpr uint32_t kV4HeaderSize = 108;
inline constexpr uint32_t kV5HeaderSize = 124;
inline constexpr uint32_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;  // 54

inline constexpr uint32_t kRgb = 0;
inline constexpr uint32_t kRle8 = 1;
inline constexpr uint32_t kRle4 = 2;
inline constexpr uint32_t kBitFields = 3;

struct InfoHeader {
    int32_t width = 0;
    int32_t height = 0;  // positive: rows stored bottom-up
    uint16_t planes = 1;
    uint16_t bitCount = 0;
    uint32_t compression = kRgb;
    uint32_t imageSize = 0;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
    uint32_t colorsUsed = 0;
    uint32_t colorsImportant = 0;
};

void AppendU16(ByteBuffer& out, uint16_t value);
void AppendU32(ByteBuffer& out, uint32_t value);

// "BM", file size, reserved 0, offset of the pixel data.
void AppendFileHeader(ByteBuffer& out, uint32_t fileSize, uint32_t pixelOffset);
// The 40-byte information header.
void AppendInfoHeader(ByteBuffer& out, const InfoHeader& header);

}  // namespace bmp
