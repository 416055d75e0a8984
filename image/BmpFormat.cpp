/*
 * Builds BMP headers by appending to the end of the buffer, so the order of the calls is the
 * layout of the file: file header first, then information header.
 */
#include "image/BmpFormat.h"

namespace bmp {

void AppendU16(ByteBuffer& out, uint16_t value)
{
    // Low byte first: 0x1234 goes out as 34 12.
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void AppendU32(ByteBuffer& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void AppendFileHeader(ByteBuffer& out, uint32_t fileSize, uint32_t pixelOffset)
{
    out.push_back('B');
    out.push_back('M');
    AppendU32(out, fileSize);
    AppendU32(out, 0);
    AppendU32(out, pixelOffset);
}

void AppendInfoHeader(ByteBuffer& out, const InfoHeader& header)
{
    // The size counts its own four bytes: 3 * 4 + 2 * 2 + 6 * 4 = 40.
    AppendU32(out, kInfoHeaderSize);
    AppendU32(out, static_cast<uint32_t>(header.width));
    // The cast keeps the bits of a negative height: -2 goes out as FE FF FF FF.
    AppendU32(out, static_cast<uint32_t>(header.height));
    AppendU16(out, header.planes);
    AppendU16(out, header.bitCount);
    AppendU32(out, header.compression);
    AppendU32(out, header.imageSize);
    AppendU32(out, static_cast<uint32_t>(header.xPelsPerMeter));
    AppendU32(out, static_cast<uint32_t>(header.yPelsPerMeter));
    AppendU32(out, header.colorsUsed);
    AppendU32(out, header.colorsImportant);
}

}  // namespace bmp
