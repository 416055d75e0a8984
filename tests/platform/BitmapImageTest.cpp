/*
 * Checks that a bitmap handed to Qt as an image shows the colours the bitmap itself reports. Noisy
 * fills a bitmap from a seeded generator for one row of kFormats, BitmapImage::Of views a
 * rectangle of it, and the painted result is compared pixel by pixel with ColorAt. Other cases
 * cover rectangles beyond the bitmap's edges and drawing done after the view was made.
 */
#include "platform/qt/BitmapImage.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <random>
#include <vector>

namespace {

struct FormatCase {
    const char* name;
    int depth;
    std::optional<BitFields> masks;
    bool wraps;
};

Bitmap Noisy(const FormatCase& c)
{
    std::optional<Bitmap> bitmap = Bitmap::Create(29, 13, c.depth);
    // Seeding by depth alone gives the three 16-bit cases the same bytes, so they differ only in
    // how the masks read them.
    std::mt19937 random(uint32_t(c.depth) + 17u);
    for (size_t i = 0; i < bitmap->SizeBytes(); ++i)
        bitmap->Bits()[i] = uint8_t(random());
    if (c.depth <= 8) {
        // Shorter than the index range: the missing entries must show black.
        std::vector<RgbQuad> table((size_t(1) << c.depth) * 3 / 4 + 1);
        for (RgbQuad& e : table)
            e = {uint8_t(random()), uint8_t(random()), uint8_t(random()), 0};
        bitmap->SetColorTable(table);
    }
    if (c.masks)
        bitmap->SetBitFields(*c.masks);
    return std::move(*bitmap);
}

// Order matters: the cutting test takes entry 2 as its 8-bit case.
const std::vector<FormatCase> kFormats = {
    {"1 bit", 1, std::nullopt, true},
    {"4 bits", 4, std::nullopt, false},
    {"8 bits", 8, std::nullopt, true},
    {"16 bits 5-5-5", 16, std::nullopt, true},
    {"16 bits 5-6-5", 16, BitFields{0xF800, 0x07E0, 0x001F}, true},
    {"16 bits 4-4-4", 16, BitFields{0x0F00, 0x00F0, 0x000F}, false},
    {"24 bits", 24, std::nullopt, false},
    {"32 bits", 32, std::nullopt, false},
    {"32 bits 10-10-10", 32, BitFields{0x3FF00000, 0x000FFC00, 0x000003FF}, false},
};

TEST(BitmapImage, PaintsTheRectangleInTheBitmapsColoursForEveryFormat)
{
    // Right and bottom are exclusive, hence 19 x 9. A left edge of 3 starts inside a byte at 1 and
    // 4 bits.
    const Rect rect{3, 2, 22, 11};
    for (const FormatCase& c : kFormats) {
        const Bitmap bitmap = Noisy(c);
        const BitmapImage view = BitmapImage::Of(bitmap, rect);
        EXPECT_EQ(view.wrapsBitmap, c.wraps) << c.name;
        ASSERT_EQ(view.source.size(), QSize(19, 9)) << c.name;

        QImage screen(19, 9, QImage::Format_RGB32);
        screen.fill(Qt::magenta);
        {
            // The painter must be destroyed, and so finished, before the screen is read below.
            QPainter painter(&screen);
            painter.drawImage(QPoint(0, 0), view.image, view.source);
        }
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 19; ++x) {
                const Rgb want = bitmap.ColorAt(rect.left + x, rect.top + y);
                const QRgb have = screen.pixel(x, y);
                ASSERT_EQ(qRgb(qRed(have), qGreen(have), qBlue(have)), qRgb(want.red, want.green, want.blue))
                    << c.name << " at " << x << "," << y;
            }
        }
    }
}

TEST(BitmapImage, RectangleIsCutToTheBitmap)
{
    const Bitmap bitmap = Noisy(kFormats[2]);
    // Left and right come swapped: -4 to 25 is cut to 0 to 25, and rows 10 to 40 are cut to 10 to
    // 13.
    const BitmapImage partly = BitmapImage::Of(bitmap, {25, 10, -4, 40});
    EXPECT_EQ(partly.source.width(), 25);
    EXPECT_EQ(partly.source.height(), 3);
    EXPECT_EQ(
        partly.image.pixel(partly.source.topLeft()),
        QColor(bitmap.ColorAt(0, 10).red, bitmap.ColorAt(0, 10).green, bitmap.ColorAt(0, 10).blue).rgb());

    const BitmapImage outside = BitmapImage::Of(bitmap, {40, 0, 60, 5});
    EXPECT_TRUE(outside.source.isEmpty());
    EXPECT_TRUE(outside.image.isNull());
}

// A wrapped image shows later drawing into the bitmap without being made again.
TEST(BitmapImage, WrappedImageReadsTheBitmapsMemory)
{
    std::optional<Bitmap> bitmap = Bitmap::Create(8, 4, 16);
    ASSERT_TRUE(bitmap);
    const BitmapImage view = BitmapImage::Of(*bitmap, bitmap->Bounds());
    ASSERT_TRUE(view.wrapsBitmap);
    bitmap->SetPixelAt(5, 2, bitmap->ValueForColor({255, 0, 255}));
    EXPECT_EQ(view.image.pixel(5, 2), qRgb(255, 0, 255));
}

}  // namespace
