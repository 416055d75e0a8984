// The GIF decoder from file bytes to the 24-bit bitmap of the first image.

#include <gtest/gtest.h>

#include <random>

#include "GifTestSupport.h"
#include "ImageTestSupport.h"
#include "image/GifExtensions.h"
#include "image/GifFile.h"
#include "platform/Bitmap.h"

namespace {

// The n-th record of the file (1-based), or none.
GifBlock* NthBlock(const GifFile& file, int n)
{
    // Counts n down, so the record that brings it to zero is the one wanted. With n = 3 the third
    // record is returned; a file with fewer records, or n = 0, gives nullptr.
    for (GifBlock* block : file.blocks)
        if (--n == 0)
            return block;
    return nullptr;
}

// Parsing and getting a picture are kept apart because a file can parse and still yield no bitmap,
// as the cases in RefusedPictures show.
struct Converted {
    bool parsed = false;
    bool written = false;
    std::optional<Bitmap> bitmap;
};

Converted Convert(std::span<const uint8_t> gif)
{
    Converted c;
    GifFile file;
    c.parsed = file.ParseBytes(gif);
    // The image is asked for even when parsing failed, so callers check written before they touch
    // the bitmap.
    c.bitmap = file.TakeFirstImage();
    c.written = c.bitmap.has_value();
    return c;
}

// The pixel (x, y) counted from the top, as red, green, blue.
Rgb3 PixelAt(const std::optional<Bitmap>& bitmap, int x, int y)
{
    // Dereferences the optional without a check; callers assert that there is a bitmap first.
    const Rgb c = bitmap->ColorAt(x, y);
    return {c.red, c.green, c.blue};
}

// Compares every pixel of our bitmap with giflib's decode of the same bytes.
void ExpectSameAsGiflib(std::span<const uint8_t> gif)
{
    // An ASSERT here leaves only this helper, not the test that called it. The sizes are asserted
    // before the loops because want.pixels is indexed by want's width.
    ReferenceImage want = GiflibDecode(gif);
    ASSERT_TRUE(want.ok);
    Converted have = Convert(gif);
    ASSERT_TRUE(have.written);
    ASSERT_EQ(have.bitmap->Width(), want.width);
    ASSERT_EQ(have.bitmap->Height(), want.height);
    int wrong = 0;
    for (int y = 0; y < want.height; ++y)
        for (int x = 0; x < want.width; ++x)
            if (PixelAt(have.bitmap, x, y) != want.pixels[static_cast<size_t>(y) * want.width + x])
                ++wrong;
    EXPECT_EQ(wrong, 0) << "pixels differing from giflib";
}

std::vector<uint8_t> Noise(size_t n, int colours, unsigned seed)
{
    // The engine gives the same sequence for a seed everywhere, while the standard distributions
    // may differ between libraries, hence the plain remainder. colours must not be zero; 256 gives
    // the whole byte range.
    std::mt19937 random(seed);
    std::vector<uint8_t> out(n);
    for (uint8_t& v : out)
        v = static_cast<uint8_t>(random() % static_cast<unsigned>(colours));
    return out;
}

// Fills row r with index r, so a pixel tells which file row it came from. Indices are bytes, so
// this holds up to 256 rows.
std::vector<uint8_t> RowsNumbered(int width, int height)
{
    std::vector<uint8_t> indices;
    for (int row = 0; row < height; ++row)
        indices.insert(indices.end(), static_cast<size_t>(width), static_cast<uint8_t>(row));
    return indices;
}

// Entry i is (10 + i, 20 + i, 30): the colours differ from each other, and the blue of 30 keeps
// them from being mistaken for black fill.
std::vector<Rgb3> RowColours(int n)
{
    std::vector<Rgb3> table;
    for (int i = 0; i < n; ++i)
        table.push_back({static_cast<uint8_t>(10 + i), static_cast<uint8_t>(20 + i), 30});
    return table;
}

}  // namespace

TEST(GifFile, PhotographicAndFlatPicturesMatchGiflib)
{
    const int w = 123;
    const int h = 77;
    std::vector<uint8_t> noise = Noise(static_cast<size_t>(w) * h, 256, 11);
    std::vector<uint8_t> flat(noise.size());
    // Blocks 20 pixels wide and 30 high. The pixel at x = 45, y = 31 gets 2 + 8 = 10, and the
    // largest index is 6 + 16 = 22, within the 32-colour table below.
    for (size_t i = 0; i < flat.size(); ++i)
        flat[i] = static_cast<uint8_t>((i % w) / 20 + (i / w) / 30 * 8);
    for (bool interlaced : {false, true}) {
        ExpectSameAsGiflib(GiflibEncode(w, h, noise, ColourTable(256, 1), interlaced));
        ExpectSameAsGiflib(GiflibEncode(w, h, flat, ColourTable(32, 2), interlaced));
    }
}

// Each row of the file carries its own index, so the bitmap shows which row landed on which line.
TEST(GifFile, InterlacedRowsLandOnTheirLines)
{
    struct Case {
        int height;
        std::vector<int> fileRowOfLine;
    } cases[] = {
        {10, {0, 5, 3, 6, 2, 7, 4, 8, 1, 9}},  // rows come as lines 0, 8, 4, 2, 6, 1, 3, 5, 7, 9
        {3, {0, 2, 1}},                        // lines 0, 2, 1: the second pass has none
        {1, {0}},
    };
    for (const Case& c : cases) {
        GifParts parts;
        parts.width = 2;
        parts.height = c.height;
        parts.interlaced = true;
        parts.globalTable = RowColours(16);
        // A minimum code size of 4 covers indices 0 to 15, matching the 16 colours; the tallest
        // case uses 0 to 9.
        parts.minCodeSize = 4;
        parts.lzw = LzwEncodeLiterals(RowsNumbered(2, c.height), 4);
        Converted have = Convert(BuildGif(parts));
        ASSERT_TRUE(have.written);
        for (int line = 0; line < c.height; ++line) {
            int row = c.fileRowOfLine[static_cast<size_t>(line)];
            EXPECT_EQ(PixelAt(have.bitmap, 1, line), parts.globalTable[static_cast<size_t>(row)])
                << "height " << c.height << ", line " << line << ": want file row " << row;
        }
    }
}

// Rows top-down, blue-green-red, each padded with zeros to a multiple of four bytes: the
// bitmap is not cleared before the decoder writes, so the padding is written too.
TEST(GifFile, BitmapRowsAreBlueGreenRedWithZeroPadding)
{
    GifParts parts;
    // Three pixels take 9 bytes, so each row needs 3 bytes of padding to reach 12. A width that is
    // a multiple of four would have none to check.
    parts.width = 3;
    parts.height = 2;
    parts.globalTable = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
    parts.lzw = LzwEncodeLiterals(std::vector<uint8_t>{0, 1, 2, 3, 2, 1}, 2);
    Converted have = Convert(BuildGif(parts));
    ASSERT_TRUE(have.written);
    EXPECT_EQ(have.bitmap->Depth(), 24);
    EXPECT_TRUE(have.bitmap->ColorTable().empty());
    const std::vector<uint8_t> want = {
        3,  2,  1,  6, 5, 4, 9, 8, 7, 0, 0, 0,  // top line: 0 1 2
        12, 11, 10, 9, 8, 7, 6, 5, 4, 0, 0, 0,  // bottom line: 3 2 1
    };
    // SizeBytes covers the padding as well, so the whole 24 bytes are compared and not just the
    // pixels.
    EXPECT_EQ(std::vector<uint8_t>(have.bitmap->Bits(), have.bitmap->Bits() + have.bitmap->SizeBytes()),
              want);
}

TEST(GifFile, ColourTableChoice)
{
    // Column x holds index x, so want[x] in each case is simply the colour expected for that
    // index.
    const std::vector<uint8_t> indices = {0, 1, 2, 3};
    struct Case {
        const char* what;
        std::vector<Rgb3> global;
        int noGlobalBits;
        std::vector<Rgb3> local;
        std::vector<Rgb3> want;
    } cases[] = {
        {"local over global",
         {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}},
         1,
         {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}},
         {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}},
        {"no table: unscaled grey ramp", {}, 2, {}, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}},
        {"indices beyond the table are black",
         {{50, 60, 70}, {80, 90, 100}},
         1,
         {},
         {{50, 60, 70}, {80, 90, 100}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        GifParts parts;
        parts.width = 4;
        parts.height = 1;
        parts.globalTable = c.global;
        parts.noGlobalTableBits = c.noGlobalBits;
        parts.localTable = c.local;
        parts.lzw = LzwEncodeLiterals(indices, 2);
        Converted have = Convert(BuildGif(parts));
        ASSERT_TRUE(have.written) << c.what;
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(PixelAt(have.bitmap, x, 0), c.want[static_cast<size_t>(x)])
                << c.what << ", pixel " << x;
    }
}

TEST(GifFile, FileCutInsideTheImageDataKeepsFullSizeWithBlackBelow)
{
    const int w = 40;
    const int h = 30;
    // Each pixel is index 1, the only entry that is not black, so a black pixel in the result is
    // one that was not taken from the data.
    std::vector<uint8_t> indices(static_cast<size_t>(w) * h, 1);
    GifParts parts;
    parts.width = w;
    parts.height = h;
    parts.globalTable = {{0, 0, 0}, {200, 100, 50}, {0, 0, 0}, {0, 0, 0}};
    parts.lzw = LzwEncodeLiterals(indices, 2);
    std::vector<uint8_t> gif = BuildGif(parts);
    // Header, table and image descriptor take 13 + 12 + 10 + 1 = 36 bytes, while 1200 pixels at 3
    // bits or more need at least 450. Half of the file therefore ends well inside the image data.
    gif.resize(gif.size() / 2);
    GifFile file;
    // A cut in the image data does not fail the parse; it is reported through Truncated instead.
    ASSERT_TRUE(file.ParseBytes(gif));
    EXPECT_TRUE(file.Truncated());
    std::optional<Bitmap> bmp = file.TakeFirstImage();
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->Width(), w);
    EXPECT_EQ(bmp->Height(), h);
    EXPECT_EQ(PixelAt(bmp, w - 1, 0), (Rgb3{200, 100, 50}));
    EXPECT_EQ(PixelAt(bmp, 0, h - 1), (Rgb3{0, 0, 0}));
    // Whole lines only: the first line that is not all picture is all black.
    for (int y = 0; y < h; ++y) {
        if (PixelAt(bmp, 0, y) == Rgb3{0, 0, 0}) {
            for (int x = 0; x < w; ++x)
                EXPECT_EQ(PixelAt(bmp, x, y), (Rgb3{0, 0, 0})) << "line " << y << " x " << x;
            // Only the line where the picture stops could be part picture and part black, so the
            // first line that starts black is the one to check.
            break;
        }
    }
}

TEST(GifFile, ExtensionsAreReadAndUnknownOnesPassedOverWhole)
{
    // The sub-blocks hold 0x2C and 0x3B, the bytes that introduce an image and end the file.
    // Skipping by sub-block size passes over them; searching for the next known byte would find a
    // false image or a false end.
    std::vector<uint8_t> unknown = {0x21, 0x42, 3, 0x2C, 0x3B, 0x2C, 2, 0x3B, 0x3B, 0};
    // The packed byte 0x05 has bit 0 set for transparency and 1 in bits 2 to 4 for the disposal
    // method. The delay is low byte first, so 0x34, 0x12 reads as 0x1234.
    std::vector<uint8_t> control = {0x21, 0xF9, 4, 0x05, 0x34, 0x12, 7, 0};
    std::vector<uint8_t> comment = {0x21, 0xFE, 2, 'h', 'i', 0};
    // Block size 20: 12 authentication bytes, of which 10 are kept, then two sub-blocks.
    std::vector<uint8_t> application = {0x21, 0xFF, 20, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E'};
    for (int i = 0; i < 12; ++i)
        application.push_back(static_cast<uint8_t>('a' + i));
    // A sub-block of three bytes, one of a single byte, and the zero that ends the chain.
    application.insert(application.end(), {3, 1, 0, 0, 1, 0x2C, 0});
    // Block size 3: a short identifier, and the sub-block (holding 0x2C) right after it.
    std::vector<uint8_t> shortApplication = {0x21, 0xFF, 3, 'A', 'B', 'C', 1, 0x2C, 0};
    std::vector<uint8_t> before;
    // This order fixes the numbers passed to NthBlock below: control 1, comment 2, the long
    // application 3, the short one 4.
    for (const auto* part : {&unknown, &control, &comment, &application, &shortApplication})
        before.insert(before.end(), part->begin(), part->end());

    GifParts parts;
    parts.width = 2;
    parts.height = 1;
    parts.globalTable = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}};
    parts.lzw = LzwEncodeLiterals(std::vector<uint8_t>{3, 2}, 2);
    parts.beforeImage = before;
    GifFile file;
    ASSERT_TRUE(file.ParseBytes(BuildGif(parts)));
    EXPECT_FALSE(file.Truncated());
    ASSERT_EQ(file.images.Count(), 1);
    // The unknown extension leaves no record, otherwise there would be six.
    ASSERT_EQ(file.blocks.Count(), 5) << "control, comment, two applications and image";

    auto* gce = dynamic_cast<GifControl*>(NthBlock(file, 1));
    ASSERT_NE(gce, nullptr);
    EXPECT_EQ(gce->disposalMethod, 1);
    EXPECT_EQ(gce->transparency, 1);
    EXPECT_EQ(gce->delayTime, 0x1234);
    EXPECT_EQ(gce->transparentColorIndex, 7);
    auto* app = dynamic_cast<GifApplication*>(NthBlock(file, 3));
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->identifier, "NETSCAPE");
    EXPECT_EQ(app->authenticationSize, 10);
    // The authentication bytes are 'a' to 'l', so the tenth and last one kept is 'j'.
    EXPECT_EQ(app->authentication[9], 'j');
    EXPECT_EQ(app->subBlocks.Count(), 3) << "two data sub-blocks and the zero one";
    auto* shortApp = dynamic_cast<GifApplication*>(NthBlock(file, 4));
    ASSERT_NE(shortApp, nullptr);
    EXPECT_EQ(shortApp->identifier, "ABC");
    // One data sub-block and the zero one, which is counted here too.
    EXPECT_EQ(shortApp->subBlocks.Count(), 2);

    std::optional<Bitmap> bmp = file.TakeFirstImage();
    ASSERT_TRUE(bmp);
    // The pixels are indices 3 and 2, the fourth and third colours. Getting them right shows that
    // the image was found at its true start after all five extensions.
    EXPECT_EQ(PixelAt(bmp, 0, 0), (Rgb3{4, 4, 4}));
    EXPECT_EQ(PixelAt(bmp, 1, 0), (Rgb3{3, 3, 3}));
}

TEST(GifFile, FirstImageOfAnAnimationAtItsOwnSizeIgnoringItsPosition)
{
    GifParts parts;
    parts.screenWidth = 50;
    parts.screenHeight = 50;
    parts.left = 10;
    parts.top = 20;
    parts.width = 2;
    parts.height = 2;
    parts.globalTable = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}};
    parts.lzw = LzwEncodeLiterals(std::vector<uint8_t>{0, 1, 2, 3}, 2);
    // Copied before afterImage is set, so the second frame has the first one's size and table and
    // carries no further frame inside it.
    GifParts second = parts;
    second.lzw = LzwEncodeLiterals(std::vector<uint8_t>{3, 3, 3, 3}, 2);
    std::vector<uint8_t> secondBytes = BuildGif(second);
    // The second frame: everything after the first one's screen descriptor and table.
    parts.afterImage.assign(secondBytes.begin() + 13 + 12, secondBytes.end() - 1);
    GifFile file;
    ASSERT_TRUE(file.ParseBytes(BuildGif(parts)));
    EXPECT_EQ(file.images.Count(), 2);
    std::optional<Bitmap> bmp = file.TakeFirstImage();
    ASSERT_TRUE(bmp);
    // The size is the image's own 2 by 2, neither the 50 by 50 screen nor one enlarged by the
    // offsets 10 and 20.
    EXPECT_EQ(bmp->Width(), 2);
    EXPECT_EQ(bmp->Height(), 2);
    // This pixel tells the frames apart: it is index 0 in the first and index 3 in the second. The
    // pixel at (1, 1) is index 3 in both.
    EXPECT_EQ(PixelAt(bmp, 0, 0), (Rgb3{1, 1, 1}));
    EXPECT_EQ(PixelAt(bmp, 1, 1), (Rgb3{4, 4, 4}));
}

TEST(GifFile, RefusedPictures)
{
    // A small picture from which each case but the empty one is made by changing one thing, so
    // that a refusal has a single cause.
    GifParts base;
    base.width = 2;
    base.height = 1;
    base.globalTable = {{1, 1, 1}, {2, 2, 2}};
    base.lzw = LzwEncodeLiterals(std::vector<uint8_t>{0, 1}, 2);
    struct Case {
        const char* what;
        std::vector<uint8_t> gif;
        // What ParseBytes must return. It is true for all but the empty input: the refusal then
        // comes from TakeFirstImage, not from the parse.
        bool parsed;
    };
    std::vector<Case> cases;
    // Just outside the sizes 2 to 9 that the decoder takes. Only the declared size changes; the
    // data stay those written for 2.
    for (int s : {1, 10}) {
        GifParts p = base;
        p.minCodeSize = s;
        cases.push_back({s == 1 ? "minimum code size 1" : "minimum code size 10", BuildGif(p), true});
    }
    GifParts huge = base;
    huge.width = 65535;
    huge.height = 65535;  // a few bytes claiming 4 billion pixels
    cases.push_back({"more than 2^28 pixels", BuildGif(huge), true});
    GifParts zero = base;
    zero.width = 0;
    cases.push_back({"zero width", BuildGif(zero), true});
    std::vector<uint8_t> noImage = BuildGif(base);
    // Keeps the 13 bytes up to the end of the screen descriptor and the 6 of the two-colour table.
    // The trailer 0x3B added next makes it a complete file that simply has no image.
    noImage.resize(13 + 6);
    noImage.push_back(0x3B);
    cases.push_back({"no image", noImage, true});
    cases.push_back({"empty", {}, false});
    for (const Case& c : cases) {
        GifFile file;
        EXPECT_EQ(file.ParseBytes(c.gif), c.parsed) << c.what;
        // Checked after a failed parse as well: the empty input must also give no bitmap.
        EXPECT_FALSE(file.TakeFirstImage()) << c.what;
    }
}

TEST(GifFile, WidthsAbove32767Decode)
{
    GifParts parts;
    // GIF sizes are unsigned 16-bit numbers. Held in a signed one, 40000 would turn negative.
    parts.width = 40000;
    parts.height = 2;
    parts.globalTable = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    std::vector<uint8_t> indices(80000);
    // 40000 is a multiple of 4, so both lines start at index 0 and x % 4 gives the index: 3 at
    // column 39999, 2 at column 39998.
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<uint8_t>(i % 4);
    LzwEncoded encoded = LzwEncode(indices, LzwOptions{2, true, true});
    parts.lzw = encoded.bytes;
    Converted have = Convert(BuildGif(parts));
    ASSERT_TRUE(have.written);
    EXPECT_EQ(PixelAt(have.bitmap, 39999, 0), (Rgb3{3, 3, 3}));
    EXPECT_EQ(PixelAt(have.bitmap, 39998, 1), (Rgb3{2, 2, 2}));
}

TEST(GifFile, LineTheEndCodeCutsShortIsCompletedWithBlack)
{
    GifParts parts;
    parts.width = 3;
    parts.height = 2;
    // No entry is black, so the black pixels checked below can only be fill.
    parts.globalTable = {{10, 10, 10}, {20, 20, 20}, {30, 30, 30}, {40, 40, 40}};
    parts.lzw = LzwEncodeLiterals(std::vector<uint8_t>{1, 2, 3, 3}, 2);  // end code after 4 of 6
    Converted have = Convert(BuildGif(parts));
    ASSERT_TRUE(have.written);
    EXPECT_EQ(PixelAt(have.bitmap, 2, 0), (Rgb3{40, 40, 40}));
    // The fourth pixel stays although its line is incomplete. That differs from a file cut off in
    // its data, where the unfinished line is black as a whole.
    EXPECT_EQ(PixelAt(have.bitmap, 0, 1), (Rgb3{40, 40, 40}));
    EXPECT_EQ(PixelAt(have.bitmap, 1, 1), (Rgb3{0, 0, 0}));
    EXPECT_EQ(PixelAt(have.bitmap, 2, 1), (Rgb3{0, 0, 0}));
}

// A clear code first is what writers should do, not what the format demands: data that start
// with a literal decode the same, the first code making no table entry.
TEST(GifFile, DataWithoutALeadingClearCodeMatchGiflib)
{
    const int w = 61;
    const int h = 17;
    // Noise makes many different strings, so a table built one entry off from the first code on
    // would show up as wrong pixels.
    std::vector<uint8_t> indices = Noise(static_cast<size_t>(w) * h, 16, 5);
    GifParts parts;
    parts.width = w;
    parts.height = h;
    parts.globalTable = ColourTable(16, 3);
    parts.minCodeSize = 4;
    // The last argument leaves out the leading clear code.
    parts.lzw = LzwEncode(indices, LzwOptions{4, true, true, false}).bytes;
    ExpectSameAsGiflib(BuildGif(parts));
}
