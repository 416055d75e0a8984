/*
 * Stores pixels as raw values and translates between those and colours. Create and CreateUncleared
 * are the ways in, and both pass through IsAcceptableSize and StrideFor before memory is taken.
 * PixelAt and SetPixelAt handle only the bit layout of a row; ColorOfValue and ValueForColor give
 * a value its meaning through the colour table, the masks or the fixed 24-bit order.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <new>

namespace {

// The component a mask selects, widened or narrowed to 8 bits. Narrow fields repeat their
// bits downwards so that full scale gives 255 and the value packs back to the same field.
uint8_t ComponentOf(uint32_t value, uint32_t mask)
{
    // Without this, countr_zero would return 32, and shifting a 32-bit value that far is
    // undefined.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const uint32_t field = (value & mask) >> shift;
    // The span from the lowest to the highest set bit, which is the field's width as long as the
    // mask has no gaps.
    const int bits = 32 - std::countl_zero(mask >> shift);
    if (bits >= 8)
        return uint8_t(field >> (bits - 8));
    uint32_t out = 0;
    // A 5-bit field is placed at shift 3 and again at shift -2: 31 gives 248 | 7 = 255, and 16
    // gives 128 | 4 = 132, which FieldOf turns back into 16.
    for (int pos = 8 - bits; pos > -bits; pos -= bits)
        out |= pos >= 0 ? field << pos : field >> -pos;
    return uint8_t(out);
}

uint32_t FieldOf(uint8_t component, uint32_t mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = 32 - std::countl_zero(mask >> shift);
    const uint32_t field = bits >= 8 ? uint32_t(component) << (bits - 8) : uint32_t(component) >> (8 - bits);
    return (field << shift) & mask;
}

}  // namespace

bool Bitmap::IsSupportedDepth(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32: return true;
    default: return false;
    }
}

std::optional<size_t> Bitmap::StrideFor(int32_t width, int bitsPerPixel)
{
    if (width <= 0 || !IsSupportedDepth(bitsPerPixel))
        return std::nullopt;
    const uint64_t bits = uint64_t(width) * uint64_t(bitsPerPixel);  // below 2^37
    // Rounds up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, hence 4 words or 16
    // bytes.
    const uint64_t bytes = (bits + 31) / 32 * 4;
    if (bytes > std::numeric_limits<size_t>::max())
        return std::nullopt;
    return size_t(bytes);
}

bool Bitmap::IsAcceptableSize(int32_t width, int32_t height, int bitsPerPixel)
{
    if (width <= 0 || height <= 0)
        return false;
    // Multiplied in 64 bits, since the product of two int32_t values can exceed 32.
    if (int64_t(width) * int64_t(height) > kMaxPixels)
        return false;
    const std::optional<size_t> stride = StrideFor(width, bitsPerPixel);
    // Dividing the limit avoids the very overflow being tested for; the height is known to be
    // positive here.
    return stride && *stride <= std::numeric_limits<size_t>::max() / size_t(height);
}

std::optional<Bitmap> Bitmap::Create(int32_t width, int32_t height, int bitsPerPixel)
{
    std::optional<Bitmap> bitmap = CreateUncleared(width, height, bitsPerPixel);
    if (bitmap)
        std::fill(bitmap->pixels.begin(), bitmap->pixels.end(), uint8_t{0});
    return bitmap;
}

std::optional<Bitmap> Bitmap::CreateUncleared(int32_t width, int32_t height, int bitsPerPixel)
{
    if (!IsAcceptableSize(width, height, bitsPerPixel))
        return std::nullopt;
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.depth = bitsPerPixel;
    bitmap.stride = *StrideFor(width, bitsPerPixel);
    try {
        bitmap.pixels.resize(bitmap.stride * size_t(height));
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported like a refused size, so callers have one failure to
        // handle.
        return std::nullopt;
    }
    return bitmap;
}

void Bitmap::SetColorTable(std::vector<RgbQuad> table)
{
    if (table.size() > kMaxColorTableEntries)
        table.resize(kMaxColorTableEntries);
    colorTable = std::move(table);
}

void Bitmap::SetBitFields(const BitFields& masks)
{
    // Accepted at any depth, but Masks ignores them except at 16 and 32 bits.
    bitFields = masks;
}

void Bitmap::ClearBitFields()
{
    bitFields.reset();
}

BitFields Bitmap::Masks() const
{
    if (depth != 16 && depth != 32)
        return {};
    if (bitFields)
        return *bitFields;
    return depth == 16 ? kDefault16 : kDefault32;
}

uint32_t Bitmap::ValueMask() const
{
    // Depth 32 is a case of its own because shifting a 32-bit one by 32 is undefined.
    return depth >= 32 ? 0xFFFFFFFFu : (uint32_t(1) << depth) - 1;
}

uint32_t Bitmap::PixelAt(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    const uint8_t* row = Row(y);
    switch (depth) {
    // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xFu;
    case 8: return row[x];
    case 16: return uint32_t(row[2 * x]) | uint32_t(row[2 * x + 1]) << 8;
    case 24: return uint32_t(row[3 * x]) | uint32_t(row[3 * x + 1]) << 8 | uint32_t(row[3 * x + 2]) << 16;
    default: {
        const uint8_t* p = row + size_t(4) * size_t(x);
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    }
}

void Bitmap::SetPixelAt(int32_t x, int32_t y, uint32_t value)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    uint8_t* row = Row(y);
    switch (depth) {
    case 1: {
        const int shift = 7 - (x & 7);
        // Clears the pixel's own bit before setting it, so the seven neighbours in the byte
        // survive.
        row[x >> 3] = uint8_t((row[x >> 3] & ~(1u << shift)) | (value & 1u) << shift);
        break;
    }
    case 4: {
        const int shift = (x & 1) ? 0 : 4;
        row[x >> 1] = uint8_t((row[x >> 1] & ~(0xFu << shift)) | (value & 0xFu) << shift);
        break;
    }
    case 8: row[x] = uint8_t(value); break;
    case 16:
        row[2 * x] = uint8_t(value);
        row[2 * x + 1] = uint8_t(value >> 8);
        break;
    case 24:
        row[3 * x] = uint8_t(value);
        row[3 * x + 1] = uint8_t(value >> 8);
        row[3 * x + 2] = uint8_t(value >> 16);
        break;
    default: {
        uint8_t* p = row + size_t(4) * size_t(x);
        for (int i = 0; i < 4; ++i)
            p[i] = uint8_t(value >> (8 * i));
    }
    }
}

Rgb Bitmap::ColorOfValue(uint32_t value) const
{
    if (IsIndexed()) {
        if (value >= colorTable.size())
            return Rgb{};
        const RgbQuad& e = colorTable[value];
        return Rgb{e.red, e.green, e.blue};
    }
    // PixelAt puts the first byte of a pixel lowest, so blue is in the low bits and red in the
    // high ones.
    if (depth == 24)
        return Rgb{uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
    const BitFields m = Masks();
    return Rgb{ComponentOf(value, m.red), ComponentOf(value, m.green), ComponentOf(value, m.blue)};
}

uint32_t Bitmap::ValueForColor(Rgb colour) const
{
    if (IsIndexed()) {
        uint32_t best = 0;
        int64_t bestDistance = std::numeric_limits<int64_t>::max();
        // A larger table may be set than the depth can address; at 4 bits only the first 16
        // entries are candidates, as a higher index would not fit the pixel.
        const size_t usable = std::min(colorTable.size(), size_t(1) << depth);
        for (size_t i = 0; i < usable; ++i) {
            const int64_t dr = int64_t(colorTable[i].red) - colour.red;
            const int64_t dg = int64_t(colorTable[i].green) - colour.green;
            const int64_t db = int64_t(colorTable[i].blue) - colour.blue;
            // The squared distance ranks the entries just as the true distance would, without a
            // root.
            const int64_t distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = uint32_t(i);
            }
        }
        return best;
    }
    if (depth == 24)
        return uint32_t(colour.red) << 16 | uint32_t(colour.green) << 8 | colour.blue;
    const BitFields m = Masks();
    return FieldOf(colour.red, m.red) | FieldOf(colour.green, m.green) | FieldOf(colour.blue, m.blue);
}
