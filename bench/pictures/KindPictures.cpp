/*
 * Builds one deterministic test picture in memory and encodes it to PNG, lossy WebP and JPEG
 * files, so that decoders can be timed on the same content. WriteKindPictures makes the samples
 * with Photo, hands them to one writer per format and returns the paths. A writer that fails goes
 * through Fail, which aborts, so a returned KindPictures means that each file was written.
 */
#include "KindPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include <png.h>
#include <webp/encode.h>

#include "JpegFiles.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

std::vector<uint8_t> Photo(int channels)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * channels);
    // The fixed seed repeats the noise on each call. One draw is taken per channel, so the colour
    // noise of a four-channel picture differs from that of a three-channel one.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> noise(-6, 6);
    size_t i = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double u = x / 400.0;
            const double v = y / 300.0;
            const int base[4] = {static_cast<int>(128 + 100 * std::sin(u + v)),
                                 static_cast<int>(128 + 100 * std::sin(u * 0.7 - v * 1.3)),
                                 static_cast<int>(128 + 100 * std::cos(u * 1.9 + v * 0.4)),
                                 static_cast<int>(128 + 127 * std::sin(u * 0.3 + v * 0.2))};
            // Colours stay within 22 to 234, but the fourth channel spans 1 to 255 before noise,
            // so it needs the clamp: 255 + 6 becomes 255, not 5.
            for (int c = 0; c < channels; ++c)
                pixels[i++] = static_cast<uint8_t>(std::clamp(base[c] + noise(random), 0, 255));
        }
    return pixels;
}

void Fail(const std::string& what)
{
    std::fprintf(stderr, "bench: cannot write %s\n", what.c_str());
    std::abort();
}

void WritePng(const std::string& path, const std::vector<uint8_t>& pixels, bool alpha)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr))
        Fail(path);
}

void WriteWebp(const std::string& path, const std::vector<uint8_t>& rgb)
{
    uint8_t* out = nullptr;
    const size_t size = WebPEncodeRGB(rgb.data(), kWidth, kHeight, kWidth * 3, 80.0f, &out);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (size == 0 || file == nullptr || std::fwrite(out, 1, size, file) != size)
        Fail(path);
    std::fclose(file);
    WebPFree(out);
}

void WriteJpeg(const std::string& path, const std::vector<uint8_t>& rgb)
{
    const bool written = WriteJpegFile(path, kWidth, kHeight, 90, [&](int y, uint8_t* row) {
        // Rows are packed without padding, so row 2 starts at byte 2 * 4000 * 3 = 24000.
        std::memcpy(row, rgb.data() + size_t(y) * kWidth * 3, size_t(kWidth) * 3);
    });
    if (!written)
        Fail(path);
}

}  // namespace

KindPictures WriteKindPictures(const std::string& folder)
{
    KindPictures made{folder + "/photo.png", folder + "/photo-alpha.png", folder + "/photo.webp",
                      folder + "/photo.jpg"};
    const std::vector<uint8_t> rgb = Photo(3);
    WritePng(made.pngRgb, rgb, false);
    WritePng(made.pngRgba, Photo(4), true);
    WriteWebp(made.webpLossy, rgb);
    WriteJpeg(made.jpeg, rgb);
    return made;
}
