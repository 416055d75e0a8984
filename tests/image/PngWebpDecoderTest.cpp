// Broken PNG and WebP files: each is refused with the reason it deserves, and a small file
// claiming a huge picture is refused on its header.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "image/FileBytes.h"
#include "image/Picture.h"
#include "image/PngDecoder.h"
#include "image/WebpDecoder.h"

namespace {

std::vector<uint8_t> Fixture(const std::string& name)
{
    return ReadFileBytes((std::filesystem::path(ZW_IMAGE_FIXTURES) / name).string())
        .value_or(std::vector<uint8_t>{});
}

uint32_t Crc32(const uint8_t* data, size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBig32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// The PNG with its IHDR claiming width x height, its CRC made right again.
std::vector<uint8_t> WithHeaderSize(std::vector<uint8_t> png, uint32_t width, uint32_t height)
{
    constexpr size_t kIhdrType = 12;  // after the signature and the chunk's length
    PutBig32(png, kIhdrType + 4, width);
    PutBig32(png, kIhdrType + 8, height);
    PutBig32(png, kIhdrType + 17, Crc32(&png[kIhdrType], 17));
    return png;
}

}  // namespace

// A prefix that holds every row loads as the whole file does (what follows the pixels, the
// IDAT's check values and the trailing chunks, is not needed); any shorter one is truncated.
TEST(PngDecoder, EveryPrefixOfAFileIsTruncatedOrLoadsTheWholePicture)
{
    for (const char* name : {"rgba-8.png", "interlaced-rgb.png", "palette-trns.png"}) {
        const std::vector<uint8_t> png = Fixture(name);
        ASSERT_GT(png.size(), 100u) << name;
        const DecodedPicture whole = DecodePngBytes(png);
        ASSERT_TRUE(whole.status) << name;
        size_t truncated = 0;
        for (size_t size = 8; size < png.size(); ++size) {
            const DecodedPicture decoded = DecodePngBytes(std::span(png).first(size));
            if (decoded.status) {
                ASSERT_TRUE(decoded.bitmap) << name << " cut to " << size;
                EXPECT_TRUE(std::equal(decoded.bitmap->Bits(),
                                       decoded.bitmap->Bits() + decoded.bitmap->SizeBytes(),
                                       whole.bitmap->Bits()))
                    << name << " cut to " << size << " loaded other pixels";
                continue;
            }
            EXPECT_EQ(decoded.status.failure, PictureFailure::Truncated) << name << " cut to " << size;
            EXPECT_FALSE(decoded.bitmap) << name << " cut to " << size;
            ++truncated;
        }
        // The pixel data end near the file's end: the IDAT CRC and IEND chunk are 16 bytes.
        EXPECT_GT(truncated, png.size() / 2) << name;
    }
}

TEST(PngDecoder, BadDataSaysCorruptAndHugeHeadersTooLarge)
{
    const std::vector<uint8_t> png = Fixture("rgb-8.png");
    std::vector<uint8_t> badCrc = png;
    badCrc[29] ^= 0xFF;  // the IHDR's CRC
    std::vector<uint8_t> badData = png;
    for (size_t i = 45; i < 60; ++i)
        badData[i] ^= 0x5A;  // inside the IDAT data, CRC kept as the file had it
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        PictureFailure want;
    } cases[] = {
        {"IHDR CRC wrong", badCrc, PictureFailure::Corrupt},
        {"IDAT data damaged", badData, PictureFailure::Corrupt},
        {"width 0", WithHeaderSize(png, 0, 12), PictureFailure::Corrupt},
        {"65535 x 65535", WithHeaderSize(png, 65535, 65535), PictureFailure::TooLarge},
        {"2^28 + 1 pixels", WithHeaderSize(png, 16385, 16384), PictureFailure::TooLarge},
    };
    for (const Case& c : cases) {
        const DecodedPicture decoded = DecodePngBytes(c.bytes);
        EXPECT_EQ(decoded.status.failure, c.want) << c.what;
        EXPECT_FALSE(decoded.bitmap) << c.what;
    }
}

// Found by fuzzing: libpng read a tEXt chunk whole, so 30 bytes claiming 2 GB of text cost
// 2 GB. Such chunks are passed over as they are read, and the file is simply cut short.
TEST(PngDecoder, AChunkClaimingGigabytesIsPassedOverNotAllocated)
{
    const std::vector<uint8_t> png = Fixture("rgb-8.png");
    constexpr size_t kAfterIhdr = 33;
    std::vector<uint8_t> claim(png.begin(), png.begin() + kAfterIhdr);
    const uint8_t text[] = {0x7F, 0xFF, 0xFF, 0xF0, 't', 'E', 'X', 't', 'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
    claim.insert(claim.end(), std::begin(text), std::end(text));
    const DecodedPicture decoded = DecodePngBytes(claim);
    EXPECT_EQ(decoded.status.failure, PictureFailure::Truncated);
}

// Found by fuzzing: libwebp's animation decoder allocates its whole canvas when it is made, so
// the canvas size of the header is checked first.
TEST(WebpDecoder, AnAnimationCanvasBeyondTheLimitsIsRefusedOnItsHeader)
{
    std::vector<uint8_t> webp = Fixture("animated.webp");
    constexpr size_t kCanvasWidthMinusOne = 24;  // 3 bytes in the VP8X chunk
    ASSERT_EQ(std::string(webp.begin() + 12, webp.begin() + 16), "VP8X");
    // 16 777 216 x 32 pixels: 2^29, within what the header can say.
    const uint8_t canvas[] = {0xFF, 0xFF, 0xFF, 31, 0, 0};
    std::copy(std::begin(canvas), std::end(canvas), webp.begin() + kCanvasWidthMinusOne);
    const DecodedPicture decoded = DecodeWebpBytes(webp);
    EXPECT_EQ(decoded.status.failure, PictureFailure::TooLarge);
    EXPECT_FALSE(decoded.bitmap);
}

TEST(WebpDecoder, BrokenFilesSayWhy)
{
    const std::vector<uint8_t> lossy = Fixture("lossy.webp");
    const std::vector<uint8_t> animated = Fixture("animated.webp");
    ASSERT_GT(lossy.size(), 40u);
    std::vector<uint8_t> riffTooLong = lossy;
    riffTooLong[4] = 0xF0;
    riffTooLong[5] = 0xFF;
    // Lossy data decode to something whatever they hold; a lossless file's codes do not.
    std::vector<uint8_t> damaged = Fixture("lossless.webp");
    for (size_t i = 25; i < damaged.size(); ++i)
        damaged[i] = static_cast<uint8_t>(i * 7);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        PictureFailure want;
    } cases[] = {
        {"RIFF size beyond the file", riffTooLong, PictureFailure::Truncated},
        {"cut in half",
         std::vector<uint8_t>(lossy.begin(), lossy.begin() + static_cast<long>(lossy.size() / 2)),
         PictureFailure::Truncated},
        {"animation cut in half",
         std::vector<uint8_t>(animated.begin(), animated.begin() + static_cast<long>(animated.size() / 2)),
         PictureFailure::Truncated},
        {"header alone", std::vector<uint8_t>(lossy.begin(), lossy.begin() + 12), PictureFailure::Truncated},
        {"data scrambled", damaged, PictureFailure::Corrupt},
    };
    for (const Case& c : cases) {
        const DecodedPicture decoded = DecodeWebpBytes(c.bytes);
        EXPECT_EQ(decoded.status.failure, c.want) << c.what;
        EXPECT_FALSE(decoded.bitmap) << c.what;
    }
}

// Transparency shows the white of the page, and the picture is a plain 24-bit one: the overlay
// and the hit tests treat it as they treat a 24-bit BMP.
TEST(PngDecoder, SeeThroughPixelsShowWhite)
{
    Picture png;
    ASSERT_TRUE(png.LoadFromMemory(Fixture("palette-trns.png"), nullptr));
    EXPECT_EQ(png.GetBitmap()->Depth(), 24);
    int white = 0;
    for (int y = 0; y < png.GetBitmap()->Height(); ++y)
        for (int x = 0; x < png.GetBitmap()->Width(); ++x)
            white += png.GetBitmap()->ColorAt(x, y) == Rgb{255, 255, 255};
    EXPECT_GT(white, 0) << "the yellow disc was made transparent";
}
