// Pictures made by ImageMagick, gifsicle and libwebp's tools (scripts/make-image-fixtures): each
// BMP must read as ImageMagick itself reads it (the PPM beside it), each GIF as giflib decodes it,
// each PNG and WebP as its own library decodes it, laid over white.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GifTestSupport.h"
#include "image/FileBytes.h"
#include "image/Picture.h"
#include "platform/Bitmap.h"

namespace {

std::filesystem::path FixtureFolder()
{
    return std::filesystem::path(ZW_IMAGE_FIXTURES);
}

struct Ppm {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

// Binary PPM (P6) with a maximum of 255, as ImageMagick writes it.
std::optional<Ppm> ReadPpm(const std::filesystem::path& path)
{
    // Returns nothing for an unreadable file, another header or a wrong amount of pixel data, so a
    // caller that gets a Ppm can index rgb by its width and height.
    auto bytes = ReadFileBytes(path.string());
    if (!bytes)
        return std::nullopt;
    // sscanf needs a terminating zero, which the raw bytes lack and the string adds.
    std::string text(bytes->begin(), bytes->end());
    Ppm ppm;
    int maxValue = 0;
    int consumed = 0;
    // %n stores how many characters were read but does not count as a conversion, so success is 3
    // and not 4.
    if (std::sscanf(text.c_str(), "P6 %d %d %d%n", &ppm.width, &ppm.height, &maxValue, &consumed) != 3 ||
        maxValue != 255)
        return std::nullopt;
    // One whitespace byte separates the maximum from the pixels. After "P6 2 1 255" consumed is
    // 10, and the pixels start at byte 11.
    ppm.rgb.assign(bytes->begin() + consumed + 1, bytes->end());
    if (ppm.rgb.size() != static_cast<size_t>(ppm.width) * ppm.height * 3)
        return std::nullopt;
    return ppm;
}

// The extension includes its dot and must match in case.
std::vector<std::filesystem::path> FixturesEndingIn(const std::string& extension)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(FixtureFolder()))
        if (entry.path().extension() == extension)
            found.push_back(entry.path());
    // A directory is listed in no fixed order; sorting makes failures come in the same order on
    // each run.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

namespace {

// Pixels of picture whose channels differ from the reference by more than tolerance.
int PixelsDifferingFrom(const Ppm& want, const Bitmap& have, int tolerance)
{
    // Walks the bitmap's size but indexes the reference by its own width, so both must have the
    // same size; ExpectFixturesMatch asserts that first. A pixel counts once however many channels
    // are off. With a tolerance of 1, 200 against 201 passes and 200 against 202 counts.
    int wrong = 0;
    for (int y = 0; y < have.Height(); ++y)
        for (int x = 0; x < have.Width(); ++x) {
            const uint8_t* w = &want.rgb[(static_cast<size_t>(y) * want.width + x) * 3];
            const Rgb h = have.ColorAt(x, y);
            if (std::abs(h.red - w[0]) > tolerance || std::abs(h.green - w[1]) > tolerance ||
                std::abs(h.blue - w[2]) > tolerance)
                ++wrong;
        }
    return wrong;
}

// Every fixture with the extension against the PPM named by reference.
void ExpectFixturesMatch(const std::string& extension, size_t atLeast, int tolerance,
                         std::filesystem::path (*reference)(std::filesystem::path))
{
    const std::vector<std::filesystem::path> pictures = FixturesEndingIn(extension);
    // Without a minimum count an empty folder would pass, since the loop would compare nothing.
    ASSERT_GE(pictures.size(), atLeast) << "fixtures missing in " << FixtureFolder();
    for (const auto& path : pictures) {
        std::optional<Ppm> want = ReadPpm(reference(path));
        ASSERT_TRUE(want) << path;
        Picture picture;
        const PictureStatus status = picture.Load(path.string(), nullptr);
        // The bitmap is dereferenced next, so a failed load has to end the function here. The
        // fixtures after it are then not compared.
        ASSERT_TRUE(status) << path << ": " << DescribePictureFailure(status);
        const Bitmap& have = *picture.GetBitmap();
        ASSERT_EQ(have.Width(), want->width) << path;
        ASSERT_EQ(have.Height(), want->height) << path;
        EXPECT_EQ(PixelsDifferingFrom(*want, have, tolerance), 0)
            << "pixels of " << path.filename() << " differing from the reference";
    }
}

// The path comes by value, so replace_extension changes a copy: a.bmp gives a.ppm in the same
// folder.
std::filesystem::path PpmBeside(std::filesystem::path path)
{
    return path.replace_extension(".ppm");
}

// Turns a.webp into webp-a.ppm, which keeps it apart from the a.ppm that PpmBeside would name for
// a BMP or PNG of the same stem.
std::filesystem::path WebpReference(std::filesystem::path path)
{
    return path.parent_path() / ("webp-" + path.stem().string() + ".ppm");
}

}  // namespace

TEST(Fixtures, BmpsReadAsImageMagickReadsThem)
{
    ExpectFixturesMatch(".bmp", 8, 0, &PpmBeside);
}

// Laying a see-through pixel over white may round either way by one.
TEST(Fixtures, PngsOfEveryColourTypeAndDepthDecodeAsLibpngDecodesThem)
{
    ExpectFixturesMatch(".png", 13, 1, &PpmBeside);
}

TEST(Fixtures, WebpsLossyLosslessAlphaAndAnimatedDecodeAsLibwebpDecodesThem)
{
    ExpectFixturesMatch(".webp", 5, 1, &WebpReference);
}

TEST(Fixtures, GifsDecodeAsGiflibDecodesThem)
{
    // These have no PPM: giflib decodes the same bytes during the test, and the colours must be
    // equal with no tolerance.
    std::vector<std::filesystem::path> gifs = FixturesEndingIn(".gif");
    ASSERT_GE(gifs.size(), 5u) << "fixtures missing in " << FixtureFolder();
    for (const auto& path : gifs) {
        auto bytes = ReadFileBytes(path.string());
        ASSERT_TRUE(bytes) << path;
        ReferenceImage want = GiflibDecode(*bytes);
        ASSERT_TRUE(want.ok) << path;
        Picture picture;
        ASSERT_TRUE(picture.Load(path.string(), nullptr)) << path;
        const Bitmap& have = *picture.GetBitmap();
        ASSERT_EQ(have.Width(), want.width) << path;
        ASSERT_EQ(have.Height(), want.height) << path;
        // Counting first gives one failure per file in place of one per pixel.
        int wrong = 0;
        for (int y = 0; y < have.Height(); ++y)
            for (int x = 0; x < have.Width(); ++x) {
                const Rgb3& w = want.pixels[static_cast<size_t>(y) * want.width + x];
                if (have.ColorAt(x, y) != Rgb{w[0], w[1], w[2]})
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "pixels of " << path.filename() << " differing from giflib's";
    }
}
