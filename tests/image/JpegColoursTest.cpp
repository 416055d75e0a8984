// JPEGs in full colour, the ink JPEGs of print work and cameras' Exif files, and the reason a
// broken JPEG gives.

#include <gtest/gtest.h>

#include <cstdlib>

#include "JpegTestSupport.h"
#include "image/JpegDecoder.h"

namespace {

// Blue, green, red of the bitmap against libjpeg's red, green, blue.
void ExpectSamePixels(const Bitmap& bitmap, const std::vector<uint8_t>& rgb, const char* what)
{
    // Checked first because the loop below indexes rgb by the bitmap's size. ASSERT leaves only
    // this helper, not the test that called it.
    ASSERT_EQ(rgb.size(), static_cast<size_t>(bitmap.Width()) * bitmap.Height() * 3) << what;
    // Mismatches are counted and reported once, so a wrong picture gives one failure instead of
    // one for each pixel.
    size_t mismatches = 0;
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            const uint8_t* want = &rgb[(static_cast<size_t>(y) * bitmap.Width() + x) * 3];
            const Rgb have = bitmap.ColorAt(x, y);
            mismatches += have != Rgb{want[0], want[1], want[2]};
        }
    EXPECT_EQ(mismatches, 0u) << what;
}

}  // namespace

TEST(JpegColours, FullColourIsLibjpegsOwnRgbDecode)
{
    // None of the sizes in this test is a multiple of 8 in both directions, so the partly used
    // blocks at the right or bottom edge are compared as well.
    JpegParts exif{12, 7};
    exif.jfif = false;
    JpegParts progressive{33, 17};
    progressive.progressive = true;
    JpegParts fullChroma{9, 9};
    fullChroma.fullChroma = true;
    struct Case {
        const char* what;
        JpegParts parts;
    } cases[] = {
        {"baseline 4:2:0", JpegParts{37, 21}},
        {"Exif without JFIF", exif},
        {"progressive", progressive},
        {"4:4:4", fullChroma},
        {"grey", JpegParts{8, 5, JpegColour::Grey}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> jpeg = EncodeJpeg(c.parts);
        JpegDecode decode = DecodeJpegBytes(jpeg, JpegColours::Full);
        // ASSERT rather than EXPECT, because the bitmap is dereferenced just below.
        ASSERT_TRUE(decode.status) << c.what;
        ASSERT_TRUE(decode.bitmap) << c.what;
        EXPECT_EQ(decode.bitmap->Depth(), 24) << c.what;
        ExpectSamePixels(*decode.bitmap, ReferenceJpegRgb(jpeg), c.what);
    }
}

// Inks as a printer lays them: cyan, magenta, yellow, black, 255 meaning full ink. Adobe's files
// store them inverted; a file without Adobe's segment stores them as they are.
TEST(JpegColours, InkJpegsBecomeTheirRgbColoursInEitherMode)
{
    // The wanted colour is white dimmed by each ink and by black, (255 - ink) * (255 - k) / 255 in
    // each channel. Half black, k = 128, gives 255 * 127 / 255 = 127 in all three.
    struct Ink {
        const char* what;
        uint8_t c, m, y, k;
        Rgb want;
    } inks[] = {
        {"no ink", 0, 0, 0, 0, {255, 255, 255}},
        {"cyan", 255, 0, 0, 0, {0, 255, 255}},
        {"magenta and yellow", 0, 255, 255, 0, {255, 0, 0}},
        {"black", 0, 0, 0, 255, {0, 0, 0}},
        {"half black", 0, 0, 0, 128, {127, 127, 127}},
    };
    struct Coding {
        const char* what;
        JpegColour colour;
        bool adobe;
    } codings[] = {
        {"Adobe CMYK", JpegColour::Cmyk, true},
        {"Adobe YCCK", JpegColour::Ycck, true},
        {"plain CMYK", JpegColour::Cmyk, false},
    };
    for (const Coding& coding : codings)
        for (const Ink& ink : inks)
            for (JpegColours mode : {JpegColours::Reduce256, JpegColours::Full}) {
                JpegParts parts{16, 8, coding.colour};
                parts.adobeMarker = coding.adobe;
                parts.fullChroma = true;
                // XOR with 255 equals 255 minus the value, so for Adobe codings half black 128 is
                // stored as 127 and no ink as 255. XOR with 0 leaves plain CMYK unchanged.
                const uint8_t flip = coding.adobe ? 255 : 0;
                parts.flat = {static_cast<uint8_t>(ink.c ^ flip), static_cast<uint8_t>(ink.m ^ flip),
                              static_cast<uint8_t>(ink.y ^ flip), static_cast<uint8_t>(ink.k ^ flip)};
                JpegDecode decode = DecodeJpegBytes(EncodeJpeg(parts), mode);
                ASSERT_TRUE(decode.status) << coding.what << ", " << ink.what;
                ASSERT_TRUE(decode.bitmap) << coding.what << ": the quantiser cannot take inks";
                const Rgb have = decode.bitmap->ColorAt(5, 3);
                // The limit of 9 is the sum over the three channels, which leaves room for the
                // rounding of lossy coding. Having 125, 129, 127 for 127, 127, 127 differs by 2 +
                // 2 + 0 = 4 and passes, while swapped or inverted inks are off by far more.
                EXPECT_LE(std::abs(have.red - ink.want.red) + std::abs(have.green - ink.want.green) +
                              std::abs(have.blue - ink.want.blue),
                          9)
                    << coding.what << ", " << ink.what << ": have " << int(have.red) << "," << int(have.green)
                    << "," << int(have.blue);
            }
}

TEST(JpegColours, BrokenJpegsSayWhy)
{
    const std::vector<uint8_t> good = EncodeJpeg(JpegParts{16, 16});
    std::vector<uint8_t> noHeight = good;
    // Looks for FF C0, the baseline frame marker. Two length bytes and the precision byte follow
    // it, which puts the height at i + 5 and i + 6; the loop bound keeps both inside the file.
    for (size_t i = 0; i + 6 < noHeight.size(); ++i)
        if (noHeight[i] == 0xFF && noHeight[i + 1] == 0xC0) {
            noHeight[i + 5] = noHeight[i + 6] = 0;  // the frame's height
            break;
        }
    std::vector<uint8_t> twelveBit = good;
    // The same search, but the byte changed is the precision at i + 4. The marker still says
    // baseline, so only the sample depth makes this file unusual.
    for (size_t i = 0; i + 4 < twelveBit.size(); ++i)
        if (twelveBit[i] == 0xFF && twelveBit[i + 1] == 0xC0) {
            twelveBit[i + 4] = 12;  // the frame's sample precision
            break;
        }
    // Each case pairs one kind of damage with the reason expected for it. Input that runs out is
    // Truncated, even when there is none at all; a complete header with an impossible value is
    // Corrupt; a legal feature the decoder does not take is Unsupported; too many scans is
    // TooLarge.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        PictureFailure want;
    } cases[] = {
        {"cut inside the headers", std::vector<uint8_t>(good.begin(), good.begin() + 120),
         PictureFailure::Truncated},
        {"start marker then noise", {0xFF, 0xD8, 0xFF, 0x01, 0x02, 0x03}, PictureFailure::Truncated},
        {"a frame of height 0", noHeight, PictureFailure::Corrupt},
        {"12-bit samples", twelveBit, PictureFailure::Unsupported},
        {"nothing", {}, PictureFailure::Truncated},
        {"501 scans", JpegWithScans(kMaxJpegScans + 1), PictureFailure::TooLarge},
    };
    // The reason must not depend on the mode, and a failed decode must leave both possible outputs
    // empty, so that a caller cannot pick up half a picture.
    for (const Case& c : cases)
        for (JpegColours mode : {JpegColours::Reduce256, JpegColours::Full}) {
            JpegDecode decode = DecodeJpegBytes(c.bytes, mode);
            EXPECT_EQ(decode.status.failure, c.want) << c.what;
            EXPECT_FALSE(decode.bitmap) << c.what;
            EXPECT_TRUE(decode.bmp.empty()) << c.what;
        }
    EXPECT_NE(
        DecodeJpegBytes(JpegWithScans(kMaxJpegScans + 1), JpegColours::Full).status.detail.find("scans"),
        std::string::npos)
        << "the message names the scans";
    // Together with the case of one scan more, this fixes the limit as inclusive.
    EXPECT_TRUE(DecodeJpegBytes(JpegWithScans(kMaxJpegScans), JpegColours::Full).status)
        << "a file of as many scans as allowed still loads";
}
