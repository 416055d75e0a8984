/*
 * Writes BMP files in memory for tests, just as the fields ask and with no check that they make
 * sense together. BuildBmp first gathers header, masks and colour table in one buffer, because the
 * pixel offset and file size in the 14-byte file header depend on its length, and then joins the
 * parts in file order. PackRows supplies pixel bytes for it. Numbers are written little-endian
 * whatever the machine.
 */
#include "BmpTestSupport.h"

namespace {

void U16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void U32(std::vector<uint8_t>& out, uint32_t v)
{
    U16(out, v & 0xFFFF);
    U16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> BuildBmp(const BmpParts& p)
{
    std::vector<uint8_t> info;
    U32(info, p.headerSize);
    if (p.headerSize == 12) {
        U16(info, static_cast<uint32_t>(p.width));
        U16(info, static_cast<uint32_t>(p.height));
        U16(info, 1);
        U16(info, p.bitCount);
    } else {
        U32(info, static_cast<uint32_t>(p.width));
        U32(info, static_cast<uint32_t>(p.height));
        U16(info, 1);
        U16(info, p.bitCount);
        U32(info, p.compression);
        U32(info, static_cast<uint32_t>(p.pixels.size()));
        U32(info, 0);
        U32(info, 0);
        U32(info, p.colorsUsed);
        U32(info, 0);
        if (p.headerSize > 40 && p.writeMasks)
            for (uint32_t m : p.masks)
                U32(info, m);
        // Pads with zeros to the declared size: a 124-byte header with masks has 40 bytes of
        // fields, 12 of masks and 72 of zeros. A 40-byte header is full already, so its masks
        // follow after this loop.
        while (info.size() < p.headerSize)
            info.push_back(0);
        if (p.headerSize == 40 && p.writeMasks)
            for (uint32_t m : p.masks)
                U32(info, m);
    }
    for (uint32_t c : p.table) {
        info.push_back(static_cast<uint8_t>(c));
        info.push_back(static_cast<uint8_t>(c >> 8));
        info.push_back(static_cast<uint8_t>(c >> 16));
        if (p.headerSize != 12)
            info.push_back(0);
    }
    const uint32_t offset = p.pixelOffset.value_or(14 + static_cast<uint32_t>(info.size()));
    std::vector<uint8_t> out = {'B', 'M'};
    U32(out, 14 + static_cast<uint32_t>(info.size() + p.pixels.size()));
    U32(out, 0);
    U32(out, offset);
    out.insert(out.end(), info.begin(), info.end());
    out.insert(out.end(), p.pixels.begin(), p.pixels.end());
    return out;
}

std::vector<uint8_t> PackRows(const std::vector<uint32_t>& values, int width, int bitCount, bool topDown)
{
    const int height = static_cast<int>(values.size()) / width;
    // Rounded up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, so 16 bytes.
    const size_t stride = (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
    std::vector<uint8_t> out(stride * height, 0);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = out.data() + stride * (topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            uint32_t v = values[static_cast<size_t>(y) * width + x];
            size_t bit = static_cast<size_t>(x) * bitCount;
            switch (bitCount) {
            case 1:
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0. Or-ing needs the buffer to start at zero.
            case 4: row[bit / 8] = static_cast<uint8_t>(row[bit / 8] | v << (8 - bitCount - bit % 8)); break;
            default:
                for (int b = 0; b < bitCount / 8; ++b)
                    row[bit / 8 + b] = static_cast<uint8_t>(v >> (8 * b));
            }
        }
    }
    return out;
}
