// Pictures made by ImageMagick and gifsicle (scripts/make-image-fixtures): each BMP must read as
// ImageMagick itself reads it (the PPM beside it), each GIF as giflib decodes it.

#include <gtest/gtest.h>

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
    auto bytes = ReadFileBytes(path.string());
    if (!bytes)
        return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    Ppm ppm;
    int maxValue = 0;
    int consumed = 0;
    if (std::sscanf(text.c_str(), "P6 %d %d %d%n", &ppm.width, &ppm.height, &maxValue, &consumed) != 3 ||
        maxValue != 255)
        return std::nullopt;
    ppm.rgb.assign(bytes->begin() + consumed + 1, bytes->end());
    if (ppm.rgb.size() != static_cast<size_t>(ppm.width) * ppm.height * 3)
        return std::nullopt;
    return ppm;
}

std::vector<std::filesystem::path> FixturesEndingIn(const std::string& extension)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(FixtureFolder()))
        if (entry.path().extension() == extension)
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

TEST(Fixtures, BmpsReadAsImageMagickReadsThem)
{
    std::vector<std::filesystem::path> bmps = FixturesEndingIn(".bmp");
    ASSERT_GE(bmps.size(), 8u) << "fixtures missing in " << FixtureFolder();
    for (const auto& path : bmps) {
        std::optional<Ppm> want = ReadPpm(std::filesystem::path(path).replace_extension(".ppm"));
        ASSERT_TRUE(want) << path;
        Picture picture;
        ASSERT_TRUE(picture.Load(path.string(), nullptr)) << path;
        const Bitmap& have = *picture.GetBitmap();
        ASSERT_EQ(have.Width(), want->width) << path;
        ASSERT_EQ(have.Height(), want->height) << path;
        int wrong = 0;
        for (int y = 0; y < have.Height(); ++y) {
            for (int x = 0; x < have.Width(); ++x) {
                const uint8_t* w = &want->rgb[(static_cast<size_t>(y) * want->width + x) * 3];
                if (have.ColorAt(x, y) != Rgb{w[0], w[1], w[2]})
                    ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels of " << path.filename() << " differing from ImageMagick's";
    }
}

TEST(Fixtures, GifsDecodeAsGiflibDecodesThem)
{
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
