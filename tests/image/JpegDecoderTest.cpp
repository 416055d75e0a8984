// JPEG to the 8-bit intermediate BMP, through libjpeg's one-pass quantiser.

#include <gtest/gtest.h>

#include "ImageTestSupport.h"
#include "JpegTestSupport.h"
#include "image/JpegDecoder.h"

namespace {

// Where the pixels start: 14 bytes of file header, 40 of info header and 256 table entries of 4
// bytes, 14 + 40 + 1024 = 1078.
constexpr size_t kPixels = 1078;

// Reads the table index, not the colour, of a pixel counted from the top. One byte per pixel, rows
// padded to 4 bytes and stored bottom-up: in a 10 x 3 picture the stride is 12 and row 0 starts at
// 1078 + 2 * 12 = 1102.
uint8_t BmpIndexAt(const ByteBuffer& bmp, int x, int y)
{
    const int width = static_cast<int>(LittleU32(bmp, 18));
    const int height = static_cast<int>(LittleU32(bmp, 22));
    const size_t stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
    return bmp[kPixels + static_cast<size_t>(height - 1 - y) * stride + static_cast<size_t>(x)];
}

}  // namespace

TEST(JpegDecoder, TenByThreeGivesTheDescribedBmpLayout)
{
    std::vector<uint8_t> jpeg = EncodeJpeg(JpegParts{10, 3});
    ByteBuffer bmp;
    ASSERT_TRUE(DecodeJpegBytesToBmp(jpeg, bmp));
    // 1078 bytes before the pixels plus 3 rows of 12. The field reads below rely on this size,
    // hence ASSERT.
    ASSERT_EQ(bmp.size(), 1114u);
    // An image size of 0 is valid for an uncompressed BMP. The table is always declared with 256
    // colours, even if the quantiser used fewer.
    struct Field {
        const char* what;
        size_t offset;
        uint32_t want;
        int size;
    } fields[] = {
        {"file size", 2, 1114, 4},    {"reserved", 6, 0, 4},      {"pixel offset", 10, 1078, 4},
        {"header size", 14, 40, 4},   {"width", 18, 10, 4},       {"height", 22, 3, 4},
        {"planes", 26, 1, 2},         {"bits", 28, 8, 2},         {"compression", 30, 0, 4},
        {"image size", 34, 0, 4},     {"x resolution", 38, 0, 4}, {"y resolution", 42, 0, 4},
        {"colours used", 46, 256, 4}, {"important", 50, 0, 4},
    };
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    for (const Field& f : fields) {
        uint32_t have = f.size == 4 ? LittleU32(bmp, f.offset) : LittleU16(bmp, f.offset);
        EXPECT_EQ(have, f.want) << f.what;
    }
    QuantisedDecode want = ReferenceJpegDecode(jpeg);
    ASSERT_TRUE(want.ok);
    for (int i = 0; i < 256; ++i) {
        // The table begins after the two headers, at 14 + 40 = 54, and stores blue, green, red and
        // a zero byte, while the reference keeps one array per component with red first. Entries
        // past the colours in use must be zero rather than leftover memory.
        const uint8_t* entry = &bmp[54 + 4 * static_cast<size_t>(i)];
        bool used = i < want.colours;
        EXPECT_EQ(entry[2], used ? want.colormap[0][i] : 0) << "red of entry " << i;
        EXPECT_EQ(entry[1], used ? want.colormap[1][i] : 0) << "green of entry " << i;
        EXPECT_EQ(entry[0], used ? want.colormap[2][i] : 0) << "blue of entry " << i;
        EXPECT_EQ(entry[3], 0);
    }
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(BmpIndexAt(bmp, x, y), want.indices[static_cast<size_t>(y) * 10 + x])
                << "(" << x << ", " << y << ")";
        // Bytes 10 and 11 of each 12-byte row are padding. For y = 0 they are at 1078 + 24 + 10 =
        // 1112 and 1113, the last two of the file.
        for (int pad = 10; pad < 12; ++pad)
            EXPECT_EQ(bmp[kPixels + static_cast<size_t>(2 - y) * 12 + pad], 0) << "padding";
    }
}

TEST(JpegDecoder, GreyPictureGetsAGreyTable)
{
    std::vector<uint8_t> jpeg = EncodeJpeg(JpegParts{16, 16, JpegColour::Grey});
    ByteBuffer bmp;
    ASSERT_TRUE(DecodeJpegBytesToBmp(jpeg, bmp));
    QuantisedDecode want = ReferenceJpegDecode(jpeg);
    // A grey picture has one component, so only colormap[0] is compared, and blue, green and red
    // must all equal it.
    for (int i = 0; i < want.colours; ++i) {
        const uint8_t* entry = &bmp[54 + 4 * static_cast<size_t>(i)];
        EXPECT_EQ(entry[0], want.colormap[0][i]);
        EXPECT_EQ(entry[1], want.colormap[0][i]);
        EXPECT_EQ(entry[2], want.colormap[0][i]);
    }
}

TEST(JpegDecoder, DotsPerCentimetreBecomeTheResolution)
{
    JpegParts parts;
    // Unit 2 in the JFIF header means dots per centimetre, while BMP stores dots per metre: 118 *
    // 100 = 11800. Different values for x and y would reveal a swap.
    parts.densityUnit = 2;
    parts.xDensity = 118;
    parts.yDensity = 59;
    ByteBuffer bmp;
    ASSERT_TRUE(DecodeJpegBytesToBmp(EncodeJpeg(parts), bmp));
    EXPECT_EQ(LittleU32(bmp, 38), 11800u);
    EXPECT_EQ(LittleU32(bmp, 42), 5900u);
    parts.densityUnit = 1;  // dots per inch: not carried over
    ASSERT_TRUE(DecodeJpegBytesToBmp(EncodeJpeg(parts), bmp));
    EXPECT_EQ(LittleU32(bmp, 38), 0u);
}

TEST(JpegDecoder, RefusesCmykAndNonJpegAndAcceptsOneEndingEarly)
{
    ByteBuffer bmp;
    EXPECT_FALSE(DecodeJpegBytesToBmp(EncodeJpeg(JpegParts{8, 8, JpegColour::Cmyk}), bmp));
    // This opens like a JFIF file, but its first segment claims 16 bytes and the data end before
    // that, so matching first bytes are not enough to succeed.
    const std::vector<uint8_t> notJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0};
    EXPECT_FALSE(DecodeJpegBytesToBmp(notJpeg, bmp));
    EXPECT_FALSE(DecodeJpegBytesToBmp({}, bmp));

    std::vector<uint8_t> cut = EncodeJpeg(JpegParts{64, 64});
    // Two thirds of the file keeps the headers and part of the picture data. The decode still
    // succeeds at full size: 64 is already a multiple of 4, so the rows need no padding and the
    // pixels take 64 * 64 bytes.
    cut.resize(cut.size() * 2 / 3);
    ASSERT_TRUE(DecodeJpegBytesToBmp(cut, bmp));
    EXPECT_EQ(LittleU32(bmp, 18), 64u);
    EXPECT_EQ(bmp.size(), 1078u + 64 * 64);
}

TEST(JpegDecoder, ReadsFromAFilePathToo)
{
    TempFolder folder;
    std::vector<uint8_t> jpeg = EncodeJpeg(JpegParts{10, 3});
    ByteBuffer fromFile;
    ByteBuffer fromBytes;
    ASSERT_TRUE(DecodeJpegToBmp(folder.Write("a.jpg", jpeg), fromFile));
    ASSERT_TRUE(DecodeJpegBytesToBmp(jpeg, fromBytes));
    // Both entry points must give identical bytes, so the layout checks made on the in-memory one
    // hold for files as well.
    EXPECT_EQ(fromFile, fromBytes);
    EXPECT_FALSE(DecodeJpegToBmp(folder.PathOf("missing.jpg"), fromFile));
}

namespace {

// The JPEG's frame header claiming side x side pixels.
std::vector<uint8_t> ClaimingSize(std::vector<uint8_t> jpeg, uint8_t frameMarker, uint16_t side)
{
    // The frame header: length, precision, then height and width, big-endian.
    for (size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == frameMarker) {
            // Height is at i + 5 and i + 6, width at i + 7 and i + 8, high byte first: 20000 is
            // 0x4E20, stored as 4E 20. Only the claim changes; the coded data still hold the small
            // picture.
            jpeg[i + 5] = jpeg[i + 7] = static_cast<uint8_t>(side >> 8);
            jpeg[i + 6] = jpeg[i + 8] = static_cast<uint8_t>(side & 0xFF);
            return jpeg;
        }
    }
    // Without this failure, an unchanged JPEG would go on to the caller, and its test would no
    // longer be about a large claim.
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

}  // namespace

TEST(JpegDecoder, RefusesAHeaderClaimingMoreThanTwoToTheTwentyEightPixels)
{
    // 20000 x 20000 = 4 x 10^8 pixels.
    std::vector<uint8_t> jpeg = ClaimingSize(EncodeJpeg(JpegParts{16, 16}), 0xC0, 20000);
    ByteBuffer bmp;
    EXPECT_FALSE(DecodeJpegBytesToBmp(jpeg, bmp));
    // The capacity, unlike the size, would also reveal a buffer that was grown and then cleared.
    EXPECT_EQ(bmp.capacity(), 0u) << "refused before anything large was allocated";
}

// A progressive JPEG keeps every coefficient of the picture: a header of 2^28 pixels in three
// full-resolution components, within the picture limit, would have libjpeg take 1.5 GB for
// them. Its memory is capped instead.
TEST(JpegDecoder, ProgressiveHeaderWhoseCoefficientsExceedTheLibraryCapIsRefused)
{
    JpegParts parts{16, 16};
    parts.progressive = true;
    parts.fullChroma = true;
    // 16384 x 16384 is exactly 2^28, not above the picture limit, so the refusal has to come from
    // the memory cap. 0xC2 marks a progressive frame, where a baseline one has 0xC0. Full chroma
    // matters too: with chroma halved both ways, the coefficients would need only half the memory.
    std::vector<uint8_t> jpeg = ClaimingSize(EncodeJpeg(parts), 0xC2, 16384);
    ByteBuffer bmp;
    EXPECT_FALSE(DecodeJpegBytesToBmp(jpeg, bmp));
}
