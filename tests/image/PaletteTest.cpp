// The palettes a palette display would be given: from the colour table, or by octree
// quantisation of a 16-, 24- or 32-bit picture.

#include <gtest/gtest.h>

#include "image/DibImage.h"
#include "platform/Bitmap.h"

namespace {

Bitmap Make24(const std::vector<Rgb>& pixels, int width)
{
    std::optional<Bitmap> bitmap = Bitmap::Create(width, static_cast<int32_t>(pixels.size()) / width, 24);
    for (size_t i = 0; i < pixels.size(); ++i) {
        int x = static_cast<int>(i) % width;
        int y = static_cast<int>(i) / width;
        bitmap->SetPixelAt(x, y, bitmap->ValueForColor(pixels[i]));
    }
    return std::move(*bitmap);
}

std::vector<PaletteEntry> Entries(const std::optional<LogicalPalette>& palette)
{
    return palette ? palette->entries : std::vector<PaletteEntry>{};
}

}  // namespace

TEST(ColorTablePalette, OneEntryPerTableEntryUpToTheDepth)
{
    std::optional<Bitmap> four = Bitmap::Create(2, 2, 4);
    std::vector<RgbQuad> table(16);
    table[3] = RgbQuad{30, 20, 10, 0};
    four->SetColorTable(table);
    std::optional<LogicalPalette> palette = DibImage::BuildColorTablePalette(*four);
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->version, 0x300);
    ASSERT_EQ(palette->entries.size(), 16u);
    EXPECT_EQ(palette->entries[3], (PaletteEntry{10, 20, 30, 0}));

    std::optional<Bitmap> eight = Bitmap::Create(2, 2, 8);
    eight->SetColorTable(std::vector<RgbQuad>(256));  // trailing zero entries count too
    EXPECT_EQ(Entries(DibImage::BuildColorTablePalette(*eight)).size(), 256u);

    std::optional<Bitmap> noTable = Bitmap::Create(2, 2, 8);
    EXPECT_FALSE(DibImage::BuildColorTablePalette(*noTable));
    std::optional<Bitmap> deep = Bitmap::Create(2, 2, 24);
    EXPECT_FALSE(DibImage::BuildColorTablePalette(*deep));
}

TEST(OctreePalette, FewColoursGiveOneEntryPerSixBitCellWithTheirMean)
{
    // (8,8,8) and (9,9,9) share a cell at 6 bits; (200,0,0) has its own.
    Bitmap bitmap = Make24({{8, 8, 8}, {8, 8, 8}, {8, 8, 8}, {9, 9, 9}, {200, 0, 0}, {200, 0, 0}}, 3);
    std::optional<LogicalPalette> palette = DibImage::BuildOctreePalette(bitmap, 236, 6);
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->entries, (std::vector<PaletteEntry>{{8, 8, 8, 0}, {200, 0, 0, 0}}));
}

// A, B differ only in bit 2 of red (they split on level 5), as do C and D; A and C split at
// level 0. With room for three colours the fourth forces one reduction: the deepest level's
// most recently made branch (C and D's) is folded, not A and B's.
TEST(OctreePalette, ReducesTheDeepestLevelsNewestBranch)
{
    Bitmap bitmap = Make24({{0, 0, 0}, {4, 0, 0}, {128, 0, 0}, {132, 0, 0}}, 4);
    EXPECT_EQ(Entries(DibImage::BuildOctreePalette(bitmap, 3, 6)),
              (std::vector<PaletteEntry>{{0, 0, 0, 0}, {4, 0, 0, 0}, {130, 0, 0, 0}}));
}

// A DIB section stores its bottom row first, and the pixels are walked as stored: with A and B
// on the top row they come last, so theirs is the newest branch and the one folded.
TEST(OctreePalette, WalksTheRowsBottomUpAsABmpStoresThem)
{
    Bitmap bitmap = Make24({{0, 0, 0}, {4, 0, 0}, {128, 0, 0}, {132, 0, 0}}, 2);
    EXPECT_EQ(Entries(DibImage::BuildOctreePalette(bitmap, 3, 6)),
              (std::vector<PaletteEntry>{{2, 0, 0, 0}, {128, 0, 0, 0}, {132, 0, 0, 0}}));
}

TEST(OctreePalette, ComponentsOfSixteenAndThirtyTwoBitPixels)
{
    std::optional<Bitmap> sixteen = Bitmap::Create(1, 1, 16);
    sixteen->SetBitFields(BitFields{0xF800, 0x07E0, 0x001F});
    sixteen->SetPixelAt(0, 0, 0xF800 | (0x20 << 5) | 0x01);  // 5-6-5: 31, 32, 1
    EXPECT_EQ(Entries(DibImage::BuildOctreePalette(*sixteen, 236, 6)),
              (std::vector<PaletteEntry>{{248, 128, 8, 0}}));
    std::optional<Bitmap> defaults = Bitmap::Create(1, 1, 16);
    defaults->SetPixelAt(0, 0, (31 << 10) | (1 << 5) | 16);  // 5-5-5
    EXPECT_EQ(Entries(DibImage::BuildOctreePalette(*defaults, 236, 6)),
              (std::vector<PaletteEntry>{{248, 8, 128, 0}}));
    std::optional<Bitmap> thirtyTwo = Bitmap::Create(1, 1, 32);
    thirtyTwo->SetPixelAt(0, 0, 0x00C08040);
    EXPECT_EQ(Entries(DibImage::BuildOctreePalette(*thirtyTwo, 236, 6)),
              (std::vector<PaletteEntry>{{0xC0, 0x80, 0x40, 0}}));
}

TEST(OctreePalette, ManyColoursStayWithinTheLimitAndOtherDepthsGetNone)
{
    std::vector<Rgb> pixels;
    for (int i = 0; i < 4096; ++i)
        pixels.push_back(
            Rgb{static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 13), static_cast<uint8_t>(i * 29)});
    Bitmap bitmap = Make24(pixels, 64);
    std::optional<LogicalPalette> palette = DibImage::BuildOctreePalette(bitmap, 236, 6);
    ASSERT_TRUE(palette);
    EXPECT_LE(palette->entries.size(), 236u);
    EXPECT_GT(palette->entries.size(), 100u);
    EXPECT_FALSE(DibImage::BuildOctreePalette(bitmap, 236, 9));
    std::optional<Bitmap> eight = Bitmap::Create(2, 2, 8);
    EXPECT_FALSE(DibImage::BuildOctreePalette(*eight, 236, 6));
}

TEST(ChoosePalette, NoneWithoutAPaletteDisplay)
{
    DibImage image;
    ASSERT_TRUE(image.LoadBmpBytes(std::vector<uint8_t>{
        'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,  1,  0,  24,
        0,   0,   0,  0, 0, 4, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 20, 30, 0}));
    EXPECT_FALSE(image.ChoosePalette(nullptr));
    DisplayDevice ordinary;
    EXPECT_FALSE(image.ChoosePalette(&ordinary));
    DisplayDevice palettized{true};
    EXPECT_EQ(Entries(image.ChoosePalette(&palettized)), (std::vector<PaletteEntry>{{30, 20, 10, 0}}));
}
