/*
 * Writes a whole BMP file into a byte vector, from headers and optional grey table to padded pixel
 * rows, asking a recipe for each colour.
 */
#include "TestPictures.h"

namespace {

void PutU16(std::vector<uint8_t>& out, uint32_t v)
{
    // BMP numbers are little-endian: 0x1234 is stored as 34 12.
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

}  // namespace

Rgb NoisyPixel(int x, int y)
{
    // The unsigned products wrap on overflow, so the colours are the same on every run.
    const uint32_t h = uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u;
    return Rgb{uint8_t(h >> 3), uint8_t(h >> 11), uint8_t(h >> 19)};
}

std::vector<uint8_t> MakeBmp(int width, int height, int depth, const PixelRecipe& recipe)
{
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits need 15 bytes and take 16.
    const uint32_t stride = ((uint32_t(width) * uint32_t(depth) + 31) / 32) * 4;
    const uint32_t tableBytes = depth == 8 ? 256 * 4 : 0;
    // The file header is 14 bytes and the information header 40.
    const uint32_t offset = 54 + tableBytes;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    PutU32(out, offset + stride * uint32_t(height));
    PutU32(out, 0);
    PutU32(out, offset);
    PutU32(out, 40);
    PutU32(out, uint32_t(width));
    PutU32(out, uint32_t(height));
    PutU16(out, 1);
    PutU16(out, uint16_t(depth));
    PutU32(out, 0);
    PutU32(out, stride * uint32_t(height));
    PutU32(out, 2835);
    PutU32(out, 2835);
    PutU32(out, depth == 8 ? 256 : 0);
    PutU32(out, 0);
    for (uint32_t i = 0; i < tableBytes / 4; ++i) {
        out.push_back(uint8_t(i));
        out.push_back(uint8_t(i));
        out.push_back(uint8_t(i));
        out.push_back(0);
    }
    // A positive height in the header means that the bottom row comes first.
    for (int y = height - 1; y >= 0; --y) {
        const size_t rowStart = out.size();
        for (int x = 0; x < width; ++x) {
            const Rgb c = recipe(x, y);
            if (depth == 8) {
                out.push_back(c.red);
            } else {
                out.push_back(c.blue);
                out.push_back(c.green);
                out.push_back(c.red);
            }
        }
        out.resize(rowStart + stride, 0);
    }
    return out;
}
