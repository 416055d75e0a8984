#pragma once
// The picture's pixels in the form of a device-independent bitmap: width, height, bits per
// pixel (1, 4, 8, 16, 24 or 32), rows padded to a 4-byte multiple, bit-field masks for 16 and
// 32 bits, a colour table of up to 256 entries for the indexed depths.
//
// Rows are kept top-down in memory: Row(0) is the top row of the picture. BMP files store
// their rows bottom-up; the readers and writers turn them over on the way in and out.
//
// Pixel layout within a row is that of the BMP format: 1 and 4 bits per pixel pack the
// leftmost pixel into the high bits of a byte; 16-bit pixels are little-endian words;
// 24-bit pixels are blue, green, red bytes; 32-bit pixels are little-endian double words.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/DefaultInitAllocator.h"
#include "platform/Geometry.h"

// One colour-table entry in the byte order of BMP files.
struct RgbQuad {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t reserved = 0;
    friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};

// A colour to draw with or read back.
struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The three masks of a BI_BITFIELDS bitmap.
struct BitFields {
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t blue = 0;
    friend bool operator==(const BitFields&, const BitFields&) = default;
};

class Bitmap {
public:
    // Largest picture taken: a small file must not be able to claim gigabytes.
    static constexpr int64_t kMaxPixels = int64_t(1) << 28;
    static constexpr size_t kMaxColorTableEntries = 256;
    // Masks used at 16 and 32 bits when none are given (5-5-5 and 8-8-8).
    static constexpr BitFields kDefault16 = {0x7C00, 0x03E0, 0x001F};
    static constexpr BitFields kDefault32 = {0x00FF0000, 0x0000FF00, 0x000000FF};

    static bool IsSupportedDepth(int bitsPerPixel);
    // Bytes per row (width x bits raised to a 4-byte multiple), or none when the width or
    // depth is not accepted or the figure overflows.
    static std::optional<size_t> StrideFor(int32_t width, int bitsPerPixel);
    // Width and height at least 1, at most kMaxPixels pixels, supported depth, and
    // stride x height representable: the test every loader applies before allocating.
    static bool IsAcceptableSize(int32_t width, int32_t height, int bitsPerPixel);

    // A zero-filled bitmap with an empty colour table and no bit fields, or none when
    // IsAcceptableSize refuses (or the memory cannot be had).
    static std::optional<Bitmap> Create(int32_t width, int32_t height, int bitsPerPixel);
    // The same with the pixel bytes left as they come, for a loader that writes every byte of
    // every row (padding included) itself.
    static std::optional<Bitmap> CreateUncleared(int32_t width, int32_t height, int bitsPerPixel);

    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    int Depth() const { return depth; }
    size_t Stride() const { return stride; }
    Rect Bounds() const { return Rect{0, 0, width, height}; }
    bool IsIndexed() const { return depth <= 8; }

    // Row y counted from the top, 0 <= y < Height().
    uint8_t* Row(int32_t y) { return pixels.data() + size_t(y) * stride; }
    const uint8_t* Row(int32_t y) const { return pixels.data() + size_t(y) * stride; }
    uint8_t* Bits() { return pixels.data(); }
    const uint8_t* Bits() const { return pixels.data(); }
    size_t SizeBytes() const { return pixels.size(); }

    // Entries beyond 256 are dropped.
    void SetColorTable(std::vector<RgbQuad> table);
    const std::vector<RgbQuad>& ColorTable() const { return colorTable; }

    // Explicit masks (BI_BITFIELDS); only meaningful at 16 and 32 bits.
    void SetBitFields(const BitFields& masks);
    void ClearBitFields();
    bool HasBitFields() const { return bitFields.has_value(); }
    // The masks in effect at 16 and 32 bits: the explicit ones, else the defaults.
    // All zero at the other depths.
    BitFields Masks() const;

    // The raw pixel value at (x, y); 0 outside the bitmap.
    uint32_t PixelAt(int32_t x, int32_t y) const;
    // Stores the low Depth() bits of value; nothing outside the bitmap.
    void SetPixelAt(int32_t x, int32_t y, uint32_t value);

    // The colour a pixel value stands for: through the colour table at 1 to 8 bits (an index
    // beyond the table is black), through the masks at 16 and 32, blue-green-red at 24.
    Rgb ColorOfValue(uint32_t value) const;
    Rgb ColorAt(int32_t x, int32_t y) const { return ColorOfValue(PixelAt(x, y)); }
    // The pixel value that stands for a colour: at 1 to 8 bits the index of the nearest
    // colour-table entry (the first of equally near ones; 0 with an empty table), at 16 and
    // 32 bits the colour packed into the masks, at 24 bits blue-green-red.
    uint32_t ValueForColor(Rgb colour) const;
    // The bits a pixel value occupies: (1 << Depth()) - 1, all ones at 32.
    uint32_t ValueMask() const;

private:
    Bitmap() = default;

    int32_t width = 0;
    int32_t height = 0;
    int depth = 0;
    size_t stride = 0;
    std::vector<uint8_t, DefaultInitAllocator<uint8_t>> pixels;
    std::vector<RgbQuad> colorTable;
    std::optional<BitFields> bitFields;
};
