/*
 * Pins down the bitmap's memory layout and its conversion between colours and stored pixel values.
 * The tests go from row length and size limits, through single pixels checked against raw bytes,
 * to colour tables for indexed depths and bit masks for 16 and 32 bits. Bitmaps come from Create,
 * which yields nothing for a refused size, and some tests rely on a new bitmap holding zero bytes.
 */
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Bitmap, StrideIsWidthTimesDepthRaisedToFourBytes)
{
    struct Case {
        int32_t width;
        int depth;
        size_t want;
    };
    // 33 one-bit pixels need 5 bytes and so take 8; 10 pixels of 24 bits need 30 and take 32.
    for (const Case& c : {Case{1, 1, 4}, Case{32, 1, 4}, Case{33, 1, 8}, Case{9, 4, 8}, Case{5, 8, 8},
                          Case{3, 16, 8}, Case{3, 24, 12}, Case{10, 24, 32}, Case{7, 32, 28}}) {
        EXPECT_EQ(Bitmap::StrideFor(c.width, c.depth), c.want)
            << c.width << " pixels of " << c.depth << " bits";
    }
    EXPECT_FALSE(Bitmap::StrideFor(10, 2));
    EXPECT_FALSE(Bitmap::StrideFor(0, 8));
    EXPECT_FALSE(Bitmap::StrideFor(-4, 8));
}

TEST(Bitmap, RefusesPicturesAboveTheLimitBeforeAllocating)
{
    EXPECT_TRUE(Bitmap::IsAcceptableSize(16384, 16384, 32));
    // One row more is refused even at 1 bit, about 32 times less memory than the accepted size, so
    // the limit is not a byte count.
    EXPECT_FALSE(Bitmap::IsAcceptableSize(16384, 16385, 1));
    // Width times height times depth exceeds 64 bits here, so the check must not rely on a wrapped
    // product.
    EXPECT_FALSE(Bitmap::IsAcceptableSize(0x7FFFFFFF, 0x7FFFFFFF, 32));
    EXPECT_FALSE(Bitmap::IsAcceptableSize(10, 0, 8));
    EXPECT_FALSE(Bitmap::IsAcceptableSize(10, 10, 12));
    EXPECT_FALSE(Bitmap::Create(70000, 70000, 24));
    const std::optional<Bitmap> small = Bitmap::Create(3, 2, 24);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->SizeBytes(), 24u);
    EXPECT_EQ(small->Bounds(), (Rect{0, 0, 3, 2}));
}

// Pixel layout inside a row is the BMP one, since the loaders copy file rows straight in.
TEST(Bitmap, PixelsSitWhereBmpRowsPutThem)
{
    struct Case {
        int depth;
        int32_t x;
        uint32_t value;
        std::vector<uint8_t> rowBytes;  // the start of row 1 after storing value at (x, 1)
    };
    // The leftmost pixel takes a byte's highest bits: at 1 bit, x = 9 is bit 6 of byte 1, 0x40.
    // Wider values are stored lowest byte first.
    const std::vector<Case> cases = {
        {1, 0, 1, {0x80}},
        {1, 9, 1, {0x00, 0x40}},
        {4, 0, 0xA, {0xA0}},
        {4, 3, 0x5, {0x00, 0x05}},
        {8, 2, 0xC3, {0x00, 0x00, 0xC3}},
        {16, 1, 0xBEEF, {0x00, 0x00, 0xEF, 0xBE}},
        {24, 1, 0x112233, {0, 0, 0, 0x33, 0x22, 0x11}},
        {32, 0, 0x80112233, {0x33, 0x22, 0x11, 0x80}},
    };
    for (const Case& c : cases) {
        std::optional<Bitmap> bitmap = Bitmap::Create(12, 3, c.depth);
        ASSERT_TRUE(bitmap);
        bitmap->SetPixelAt(c.x, 1, c.value);
        const std::vector<uint8_t> have(bitmap->Row(1), bitmap->Row(1) + c.rowBytes.size());
        EXPECT_EQ(have, c.rowBytes) << "depth " << c.depth;
        EXPECT_EQ(bitmap->PixelAt(c.x, 1), c.value) << "depth " << c.depth;
        // A stray write into a neighbouring row, padding included, would break the zeros Create
        // left there.
        for (int32_t y : {0, 2}) {
            for (size_t i = 0; i < bitmap->Stride(); ++i)
                EXPECT_EQ(bitmap->Row(y)[i], 0) << "depth " << c.depth;
        }
    }
}

TEST(Bitmap, PixelAccessOutsideIsHarmless)
{
    std::optional<Bitmap> bitmap = Bitmap::Create(5, 5, 8);
    ASSERT_TRUE(bitmap);
    // At 5 pixels of 8 bits the stride is 8, so (5, 0) would land in padding; the byte scan below
    // covers that too.
    for (Point p : {Point{-1, 0}, Point{5, 0}, Point{0, -1}, Point{0, 5}, Point{INT32_MIN, INT32_MAX}}) {
        bitmap->SetPixelAt(p.x, p.y, 0xFF);
        EXPECT_EQ(bitmap->PixelAt(p.x, p.y), 0u);
    }
    for (size_t i = 0; i < bitmap->SizeBytes(); ++i)
        EXPECT_EQ(bitmap->Bits()[i], 0);
}

TEST(Bitmap, IndexedColoursGoThroughTheTable)
{
    std::optional<Bitmap> bitmap = Bitmap::Create(4, 4, 8);
    ASSERT_TRUE(bitmap);
    // Entries are written blue, green, red: entry 4 reads back as pure red.
    bitmap->SetColorTable({{0, 0, 0, 0},
                           {200, 200, 200, 0},
                           {100, 100, 250, 0},  // two components exact, red far off
                           {125, 125, 125, 0},
                           {0, 0, 255, 0},
                           {110, 110, 110, 0}});
    EXPECT_EQ(bitmap->ValueForColor({125, 125, 125}), 3u) << "exact entry";
    EXPECT_EQ(bitmap->ValueForColor({250, 10, 10}), 4u) << "nearest entry";
    // Entry 2 is 150 off in red, entry 5 only 10 off in each component.
    EXPECT_EQ(bitmap->ValueForColor({100, 100, 100}), 5u) << "nearest by distance, not by one component";
    EXPECT_EQ(bitmap->ColorOfValue(4), (Rgb{255, 0, 0}));
    EXPECT_EQ(bitmap->ColorOfValue(7), (Rgb{0, 0, 0})) << "index beyond the table is black";

    bitmap->SetColorTable({{9, 9, 9, 0}, {9, 9, 9, 0}});
    EXPECT_EQ(bitmap->ValueForColor({0, 0, 0}), 0u) << "first of equally near entries";
    bitmap->SetColorTable({});
    EXPECT_EQ(bitmap->ValueForColor({1, 2, 3}), 0u);
    // Extra entries are dropped, since 8 bits index at most 256.
    bitmap->SetColorTable(std::vector<RgbQuad>(300));
    EXPECT_EQ(bitmap->ColorTable().size(), 256u);
}

TEST(Bitmap, BitFieldsPackAndUnpackColours)
{
    std::optional<Bitmap> b16 = Bitmap::Create(2, 2, 16);
    ASSERT_TRUE(b16);
    EXPECT_FALSE(b16->HasBitFields());
    EXPECT_EQ(b16->Masks(), Bitmap::kDefault16);
    EXPECT_EQ(b16->ValueForColor({255, 255, 255}), 0x7FFFu);
    // 125 becomes 15 in 5 bits, and 15 expands to 123, so a colour may shift when stored; the
    // stored values tried below survive the round trip.
    EXPECT_EQ(b16->ValueForColor({125, 125, 125}), 0x3DEFu);
    EXPECT_EQ(b16->ColorOfValue(0x7C00), (Rgb{255, 0, 0}));
    EXPECT_EQ(b16->ColorOfValue(0x3DEF), (Rgb{123, 123, 123}));
    for (uint32_t v : {0x0000u, 0x1234u, 0x7FFFu, 0x2A55u})
        EXPECT_EQ(b16->ValueForColor(b16->ColorOfValue(v)), v);

    b16->SetBitFields({0xF800, 0x07E0, 0x001F});
    EXPECT_TRUE(b16->HasBitFields());
    EXPECT_EQ(b16->ValueForColor({255, 0, 255}), 0xF81Fu);
    EXPECT_EQ(b16->ColorOfValue(0x07E0), (Rgb{0, 255, 0}));

    std::optional<Bitmap> b32 = Bitmap::Create(2, 2, 32);
    ASSERT_TRUE(b32);
    EXPECT_EQ(b32->ValueForColor({1, 2, 3}), 0x010203u);
    b32->SetBitFields({0x000003FF, 0x000FFC00, 0x3FF00000});  // 10 bits each, red lowest
    EXPECT_EQ(b32->ColorOfValue(0x3FF003FF), (Rgb{255, 0, 255}));
    b32->SetBitFields({0, 0xFF00, 0xFF});
    EXPECT_EQ(b32->ColorOfValue(0xFFFFFFFF), (Rgb{0, 255, 255})) << "a zero mask gives 0";

    std::optional<Bitmap> b24 = Bitmap::Create(2, 2, 24);
    ASSERT_TRUE(b24);
    // At 24 bits there are no masks; the value is simply 0xRRGGBB.
    EXPECT_EQ(b24->Masks(), BitFields{});
    EXPECT_EQ(b24->ValueForColor({0x11, 0x22, 0x33}), 0x112233u);
    EXPECT_EQ(b24->ColorOfValue(0x112233), (Rgb{0x11, 0x22, 0x33}));
}

}  // namespace
