// The BMP reader: every header kind, depth and compression it takes, and what it refuses.

#include <gtest/gtest.h>

#include "BmpTestSupport.h"
#include "ImageTestSupport.h"
#include "image/BmpReader.h"

namespace {

// The reader of bytes in memory, checked against the reader of files on the same bytes: both
// must answer alike, down to every byte of every row.
BmpReadResult ReadBothWays(const std::vector<uint8_t>& bytes)
{
    BmpReadResult fromMemory = ReadBmp(bytes);
    TempFolder folder;
    std::optional<BmpReadResult> fromFile = ReadBmpFile(folder.Write("a.bmp", bytes));
    EXPECT_TRUE(fromFile) << "the file could not be read";
    if (!fromFile)
        return fromMemory;
    EXPECT_EQ(fromFile->status, fromMemory.status) << "file and memory readers disagree";
    EXPECT_EQ(fromFile->bitmap.has_value(), fromMemory.bitmap.has_value());
    if (fromFile->bitmap && fromMemory.bitmap) {
        const Bitmap& a = *fromFile->bitmap;
        const Bitmap& b = *fromMemory.bitmap;
        EXPECT_EQ(a.Width(), b.Width());
        EXPECT_EQ(a.Height(), b.Height());
        EXPECT_EQ(a.Depth(), b.Depth());
        EXPECT_EQ(a.ColorTable(), b.ColorTable());
        EXPECT_EQ(a.Masks(), b.Masks());
        // std::equal takes the second range to be as long as the first, so with b the smaller one
        // it would read past b's end.
        if (a.SizeBytes() == b.SizeBytes()) {
            EXPECT_TRUE(std::equal(a.Bits(), a.Bits() + a.SizeBytes(), b.Bits()))
                << "file and memory readers give different pixels";
        }
    }
    return fromMemory;
}

// A 5 x 3 picture of pixel values that fit every depth.
std::vector<uint32_t> Values(int bitCount)
{
    // Shifting a 32-bit value by 32 is undefined, hence the separate case for 32 bits. For 4 bits
    // the mask is 16 - 1 = 15.
    const uint32_t mask = bitCount >= 32 ? 0xFFFFFFFFu : (1u << bitCount) - 1;
    std::vector<uint32_t> v;
    for (uint32_t i = 0; i < 15; ++i)
        v.push_back((i * 2654435761u + i) & mask);
    return v;
}

// The values run row by row from the top, so the pixel at (4, 2) is index 2 * 5 + 4 = 14. A failed
// size assertion leaves this helper but not the test that called it.
void ExpectPixels(const Bitmap& bitmap, const std::vector<uint32_t>& values, const char* what)
{
    ASSERT_EQ(bitmap.Width(), 5) << what;
    ASSERT_EQ(bitmap.Height(), 3) << what;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(bitmap.PixelAt(x, y), values[static_cast<size_t>(y) * 5 + x])
                << what << " at (" << x << ", " << y << ")";
}

void ExpectValues(const Bitmap& bitmap, const std::vector<uint32_t>& values, int w, int h)
{
    ASSERT_EQ(bitmap.Width(), w);
    ASSERT_EQ(bitmap.Height(), h);
    int wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (bitmap.PixelAt(x, y) != values[static_cast<size_t>(y) * w + x])
                ++wrong;
    EXPECT_EQ(wrong, 0) << "pixels differing from the values written";
}

// The multiplication puts i into all three colour bytes, so entry 200 is 0xC8C8C8 and the last
// entry shows n - 1 in each channel. n may be at most 256, or the index would not fit a byte.
std::vector<uint32_t> GreyTable(int n)
{
    std::vector<uint32_t> table;
    for (int i = 0; i < n; ++i)
        table.push_back(static_cast<uint32_t>(i * 0x010101));
    return table;
}

}  // namespace

TEST(BmpReader, ReadsEveryDepthUnderEveryHeaderKindBothWaysUp)
{
    for (uint32_t header : {12u, 40u, 108u, 124u}) {
        for (int bits : {1, 4, 8, 16, 24, 32}) {
            if (header == 12 && (bits == 16 || bits == 32))
                continue;  // the core header has no such depths
            for (bool topDown : {false, true}) {
                // The core header holds its height as an unsigned 16-bit number, so it cannot
                // carry the negative height that means top-down.
                if (header == 12 && topDown)
                    continue;
                BmpParts p;
                p.headerSize = header;
                p.width = 5;
                // The sign of the height and the flag given to PackRows must agree. Both then
                // describe the same picture, so the expected values stay in top-down order either
                // way.
                p.height = topDown ? -3 : 3;
                p.bitCount = static_cast<uint16_t>(bits);
                if (bits <= 8)
                    p.table = GreyTable(1 << bits);
                std::vector<uint32_t> values = Values(bits);
                p.pixels = PackRows(values, 5, bits, topDown);
                BmpReadResult r = ReadBothWays(BuildBmp(p));
                std::string what = "header " + std::to_string(header) + ", " + std::to_string(bits) +
                                   " bits" + (topDown ? ", top-down" : "");
                ASSERT_TRUE(r.bitmap) << what;
                EXPECT_EQ(r.status, BmpReadStatus::Ok) << what;
                EXPECT_EQ(r.bitmap->Depth(), bits) << what;
                ExpectPixels(*r.bitmap, values, what.c_str());
                if (bits <= 8) {
                    ASSERT_EQ(r.bitmap->ColorTable().size(), size_t{1} << bits) << what;
                    // The last entry shows a wrong entry size best: entries take 3 bytes under the
                    // core header and 4 under the others, and an error of one byte grows with each
                    // entry. At 8 bits it must be 255 in all three channels.
                    EXPECT_EQ(
                        r.bitmap->ColorTable().back(),
                        (RgbQuad{static_cast<uint8_t>((1 << bits) - 1), static_cast<uint8_t>((1 << bits) - 1),
                                 static_cast<uint8_t>((1 << bits) - 1), 0}))
                        << what;
                }
            }
        }
    }
}

TEST(BmpReader, BitFieldMasksComeFromAfterOrInsideTheHeader)
{
    for (uint32_t header : {40u, 108u, 124u}) {
        for (int bits : {16, 32}) {
            BmpParts p;
            p.headerSize = header;
            p.width = 5;
            p.height = 3;
            p.bitCount = static_cast<uint16_t>(bits);
            p.compression = 3;
            p.writeMasks = true;
            if (bits == 16) {
                p.masks[0] = 0xF800;
                p.masks[1] = 0x07E0;
                p.masks[2] = 0x001F;
            } else {
                p.masks[0] = 0x000003FF;  // wider than 8 bits
                p.masks[1] = 0;           // none at all
                p.masks[2] = 0xFFC00000;
            }
            std::vector<uint32_t> values = Values(bits);
            p.pixels = PackRows(values, 5, bits);
            BmpReadResult r = ReadBothWays(BuildBmp(p));
            ASSERT_TRUE(r.bitmap) << "header " << header << ", " << bits << " bits";
            ExpectPixels(*r.bitmap, values, "bit fields");
            EXPECT_EQ(r.bitmap->Masks(), (BitFields{p.masks[0], p.masks[1], p.masks[2]}));
            // Colours of such masks are the platform's business; reading them must be safe.
            for (int x = 0; x < 5; ++x)
                (void)r.bitmap->ColorAt(x, 0);
        }
    }
}

TEST(BmpReader, RunLengthPixels)
{
    // The data are pairs of count and value. A count of 0 opens an escape: 0 ends the line, 1 ends
    // the bitmap, 2 moves by the next two bytes, and 3 or more copies that many values, padded to
    // an even number of bytes.
    struct Case {
        const char* what;
        uint16_t bits;
        uint32_t compression;
        // Lines are filled from the bottom up. In the first case {3, 7} gives 7 7 7, then the
        // absolute run 1 2 3 starts at x = 3 and loses its last value at the right edge, and the 0
        // behind it is padding. The next line gets five 9s and the top line stays 0.
        std::vector<uint8_t> data;
        // In the delta case {0, 2, 2, 1} moves 2 right and 1 up, and the run of 200 fours fills
        // just x = 2 to 4. In the RLE4 case {5, 0x12} gives 1 2 1 2 1, and the values 3 4 5 take
        // two bytes, 0x34 0x50, with the last half byte unused.
        std::vector<uint32_t> want;  // 5 x 3, top-down
    } cases[] = {
        {"RLE8 runs, absolute run, end of line, end of bitmap",
         8,
         1,
         {3, 7, 0, 3, 1, 2, 3, 0, /*eol*/ 0, 0, 5, 9, 0, 0, 0, 1},
         {0, 0, 0, 0, 0, /**/ 9, 9, 9, 9, 9, /**/ 7, 7, 7, 1, 2}},
        {"RLE8 delta, and runs cut at the right edge",
         8,
         1,
         {0, 2, 2, 1, 200, 4, 0, 0, 1, 5, 0, 1},
         {5, 0, 0, 0, 0, /**/ 0, 0, 4, 4, 4, /**/ 0, 0, 0, 0, 0}},
        {"RLE4 runs alternate their two values; absolute run of odd length",
         4,
         2,
         {5, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 1},
         {0, 0, 0, 0, 0, /**/ 3, 4, 5, 0, 0, /**/ 1, 2, 1, 2, 1}},
        {"data ending early leave the rest 0", 8, 1, {2, 6}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 6, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        BmpParts p;
        p.width = 5;
        p.height = 3;
        p.bitCount = c.bits;
        p.compression = c.compression;
        p.table = GreyTable(1 << c.bits);
        p.pixels = c.data;
        BmpReadResult r = ReadBothWays(BuildBmp(p));
        ASSERT_TRUE(r.bitmap) << c.what;
        ExpectPixels(*r.bitmap, c.want, c.what);
    }
}

TEST(BmpReader, ColourTableOfTheColoursUsedCount)
{
    BmpParts p;
    p.width = 5;
    p.height = 3;
    p.bitCount = 4;
    // Three colours instead of the 16 that 4 bits allow: a reader that ignored the count would run
    // on into the pixel bytes. Pixel value 2 picks the last entry, 0x778899, stored as the bytes
    // 99 88 77 00.
    p.colorsUsed = 3;
    p.table = {0x112233, 0x445566, 0x778899};
    p.pixels = PackRows(std::vector<uint32_t>(15, 2), 5, 4);
    BmpReadResult r = ReadBothWays(BuildBmp(p));
    ASSERT_TRUE(r.bitmap);
    ASSERT_EQ(r.bitmap->ColorTable().size(), 3u);
    EXPECT_EQ(r.bitmap->ColorAt(0, 0), (Rgb{0x77, 0x88, 0x99}));
}

TEST(BmpReader, ShortPixelDataGivesThePictureWithZerosBelow)
{
    BmpParts p;
    p.width = 5;
    p.height = 3;
    p.bitCount = 8;
    p.table = GreyTable(256);
    p.pixels = PackRows(std::vector<uint32_t>(15, 200), 5, 8);
    p.pixels.resize(8 + 3);  // the bottom row whole, then 3 bytes of the middle one
    BmpReadResult r = ReadBothWays(BuildBmp(p));
    ASSERT_TRUE(r.bitmap);
    EXPECT_EQ(r.status, BmpReadStatus::PixelsTruncated);
    ExpectPixels(*r.bitmap, {0, 0, 0, 0, 0, 200, 200, 200, 0, 0, 200, 200, 200, 200, 200},
                 "short pixel data");
}

TEST(BmpReader, RefusesWhatThePlatformLoaderRefusesAndLyingHeaders)
{
    // Starts from a valid 5 x 3 file at 8 bits and applies one change to its parts. The change
    // runs last, after table and pixels are filled, so a case that needs them short or empty must
    // cut them itself.
    auto make = [](auto change) {
        BmpParts p;
        p.width = 5;
        p.height = 3;
        p.bitCount = 8;
        p.table = GreyTable(256);
        p.pixels = PackRows(std::vector<uint32_t>(15, 1), 5, 8);
        change(p);
        return BuildBmp(p);
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bmp;
        BmpReadStatus want;
    } cases[] = {
        {"header size 64", make([](BmpParts& p) { p.headerSize = 64; }), BmpReadStatus::Unsupported},
        {"JPEG compression", make([](BmpParts& p) { p.compression = 4; }), BmpReadStatus::Unsupported},
        {"RLE8 at 4 bits", make([](BmpParts& p) {
             p.bitCount = 4;
             p.compression = 1;
         }),
         BmpReadStatus::Unsupported},
        {"bit fields at 8 bits", make([](BmpParts& p) { p.compression = 3; }), BmpReadStatus::Unsupported},
        {"top-down RLE", make([](BmpParts& p) {
             p.compression = 1;
             p.height = -3;
         }),
         BmpReadStatus::Unsupported},
        {"depth 2", make([](BmpParts& p) { p.bitCount = 2; }), BmpReadStatus::Unsupported},
        {"width 0", make([](BmpParts& p) { p.width = 0; }), BmpReadStatus::Corrupt},
        {"height 0", make([](BmpParts& p) { p.height = 0; }), BmpReadStatus::Corrupt},
        {"more than 2^28 pixels", make([](BmpParts& p) {
             // 16385 * 16385 = 268468225, just over 2^28 = 268435456. The file holds only a few
             // pixel bytes, so the size has to be refused from the header before missing data
             // matter.
             p.width = 16385;
             p.height = 16385;
         }),
         BmpReadStatus::TooLarge},
        {"width times height overflows", make([](BmpParts& p) {
             // In 32 bits this product wraps to 1 and would look tiny, so the check must not rely
             // on a 32-bit product. The height can still be negated, as -0x80000000 could not.
             p.width = 0x7FFFFFFF;
             p.height = -0x7FFFFFFF;
         }),
         BmpReadStatus::TooLarge},
        {"pixel data offset past the end", make([](BmpParts& p) { p.pixelOffset = 100000; }),
         BmpReadStatus::Corrupt},
        {"colour table cut off", make([](BmpParts& p) {
             // A count of 0 colours used means 256 entries at 8 bits, 1024 bytes. The file ends
             // after 10 entries, 40 bytes, with no pixel data left to be taken for colours.
             p.table.resize(10);
             p.pixels.clear();
         }),
         BmpReadStatus::HeaderTruncated},
        {"header cut off",
         std::vector<uint8_t>{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 5},
         BmpReadStatus::HeaderTruncated},
        {"bit-field masks missing", make([](BmpParts& p) {
             p.bitCount = 16;
             p.compression = 3;
             // writeMasks stays false, so the file ends with its 40-byte header. The table must go
             // too, or its bytes would stand where the masks belong.
             p.table.clear();
             p.pixels.clear();
         }),
         BmpReadStatus::HeaderTruncated},
    };
    for (const Case& c : cases) {
        BmpReadResult r = ReadBothWays(c.bmp);
        EXPECT_FALSE(r.bitmap) << c.what;
        EXPECT_EQ(r.status, c.want) << c.what;
    }
}

// Files larger than the headers the file reader looks at first: pixels far behind the colour
// table, pixel data cut off, and run-length data, each as the reader of bytes takes them.
TEST(BmpReader, LargeFilesReadFromTheFileAsFromMemory)
{
    const int w = 90;
    const int h = 60;
    std::vector<uint32_t> values;
    for (int i = 0; i < w * h; ++i)
        values.push_back(static_cast<uint32_t>(i * 7 % 251));
    auto eightBit = [&](size_t gap) {
        BmpParts p;
        p.width = w;
        p.height = h;
        p.bitCount = 8;
        p.table = GreyTable(256);
        // BuildBmp adds no room of its own, so the gap is part of the pixel bytes and the offset
        // has to count it: 1078 for headers and table, plus the gap.
        p.pixelOffset = static_cast<uint32_t>(14 + 40 + 1024 + gap);
        p.pixels.assign(gap, 0xEE);
        std::vector<uint8_t> rows = PackRows(values, w, 8);
        p.pixels.insert(p.pixels.end(), rows.begin(), rows.end());
        return BuildBmp(p);
    };
    BmpReadResult far = ReadBothWays(eightBit(5000));
    ASSERT_TRUE(far.bitmap);
    EXPECT_EQ(far.status, BmpReadStatus::Ok);
    ExpectValues(*far.bitmap, values, w, h);

    std::vector<uint8_t> cut = eightBit(0);
    // Rows are stored bottom-up, so the cut takes the top ones. A row is 90 pixels padded to 92
    // bytes; 1890 bytes go, leaving 39 whole rows and 42 bytes of the next.
    cut.resize(cut.size() - 92 * 20 - 50);  // the top 20 rows and a part of one more missing
    BmpReadResult shortened = ReadBothWays(cut);
    ASSERT_TRUE(shortened.bitmap);
    EXPECT_EQ(shortened.status, BmpReadStatus::PixelsTruncated);
    EXPECT_EQ(shortened.bitmap->PixelAt(0, 0), 0u) << "rows never read stay 0";
    EXPECT_EQ(shortened.bitmap->PixelAt(5, h - 1), values[static_cast<size_t>(h - 1) * w + 5]);

    BmpParts rle;
    rle.width = w;
    rle.height = h;
    rle.bitCount = 8;
    rle.compression = 1;
    rle.table = GreyTable(256);
    for (int line = h - 1; line >= 0; --line) {  // each line one absolute run of 90 pixels
        // Lines go in from the bottom, as run-length data need. With 90 values, an even number,
        // the run needs no padding byte; an odd width would.
        rle.pixels.insert(rle.pixels.end(), {0, static_cast<uint8_t>(w)});
        for (int x = 0; x < w; ++x)
            rle.pixels.push_back(static_cast<uint8_t>(values[static_cast<size_t>(line) * w + x]));
        rle.pixels.insert(rle.pixels.end(), {0, 0});
    }
    rle.pixels.insert(rle.pixels.end(), {0, 1});
    BmpReadResult runs = ReadBothWays(BuildBmp(rle));
    ASSERT_TRUE(runs.bitmap);
    ExpectValues(*runs.bitmap, values, w, h);
}
