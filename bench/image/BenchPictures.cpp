/*
 * Writes the benchmark pictures on first use and hands out their paths. Pictures() builds a single
 * Owner, whose constructor makes a temporary folder, finds or makes the cached plasma GIF, then
 * writes two GIFs, a JPEG and a BMP into the folder. The photographic ones take their pixels from
 * PhotoPixel, each writer seeding its own generator with a fixed number, so the content repeats
 * from run to run.
 */
#include "BenchPictures.h"

#include <gif_lib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "JpegFiles.h"
#include "image/BmpFormat.h"

namespace {

// The plasma file's name spells this size out as text, so a new size needs a new name there, or
// the old cached picture is used again.
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

struct Rgb8 {
    uint8_t r, g, b;
};

// Something like a photograph: smooth shading with sensor noise.
Rgb8 PhotoPixel(int x, int y, std::mt19937& random)
{
    double fx = x / static_cast<double>(kWidth);
    double fy = y / static_cast<double>(kHeight);
    // One draw per pixel, from -12 to 12, shifts all three channels alike, so the noise depends on
    // the order in which pixels are asked for. The cast comes first because random() is unsigned.
    int noise = static_cast<int>(random() % 25) - 12;
    auto clamp = [](double v) { return static_cast<uint8_t>(std::max(0.0, std::min(255.0, v))); };
    return {clamp(128 + 100 * std::sin(fx * 9 + fy * 3) + noise),
            clamp(128 + 90 * std::cos(fy * 7 - fx * 2) + noise),
            clamp(110 + 80 * std::sin((fx + fy) * 5) + noise)};
}

void WriteGif(const std::string& path, bool photographic)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    GifColorType colors[256];
    for (int i = 0; i < 256; ++i) {
        // 6 x 7 x 6 colour cube, then greys.
        if (i < 252)
            colors[i] = {static_cast<GifByteType>(i / 42 * 51), static_cast<GifByteType>(i / 6 % 7 * 42),
                         static_cast<GifByteType>(i % 6 * 51)};
        else
            colors[i] = {static_cast<GifByteType>(i), static_cast<GifByteType>(i),
                         static_cast<GifByteType>(i)};
    }
    ColorMapObject* map = GifMakeMapObject(256, colors);
    EGifPutScreenDesc(gif, kWidth, kHeight, 8, 0, map);
    EGifPutImageDesc(gif, 0, 0, kWidth, kHeight, false, nullptr);
    std::mt19937 random(1);
    std::vector<GifPixelType> line(kWidth);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (photographic) {
                Rgb8 c = PhotoPixel(x, y, random);
                // Scales each channel to its cube step and packs the steps as a palette index:
                // (200, 100, 50) gives steps 4, 2, 1 and index 4 * 42 + 2 * 6 + 1 = 181, which is
                // colour (204, 84, 51). The highest index is 251, so the greys stay unused.
                line[x] = static_cast<GifPixelType>(c.r * 6 / 256 * 42 + c.g * 7 / 256 * 6 + c.b * 6 / 256);
            } else {
                // Blocks of 500 x 600 pixels share one index: x 1200, y 700 gives (2 + 8) % 13 *
                // 19 = 190. The largest is 12 * 19 = 228.
                line[x] = static_cast<GifPixelType>((x / 500 + y / 600 * 8) % 13 * 19);
            }
        }
        EGifPutLine(gif, line.data(), kWidth);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
}

void WriteJpeg(const std::string& path)
{
    std::mt19937 random(2);
    const bool written = WriteJpegFile(path, kWidth, kHeight, 85, [&](int y, uint8_t* row) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb8 c = PhotoPixel(x, y, random);
            row[x * 3] = c.r;
            row[x * 3 + 1] = c.g;
            row[x * 3 + 2] = c.b;
        }
    });
    if (!written) {
        std::fprintf(stderr, "bench: could not write %s\n", path.c_str());
        std::abort();
    }
}

void WriteBmp24(const std::string& path)
{
    // BMP rows are padded to a multiple of four bytes; 4000 pixels take 12000, so no padding
    // arises at this width.
    const uint32_t stride = (kWidth * 3 + 3) & ~3u;
    ByteBuffer out;
    bmp::AppendFileHeader(out, bmp::kHeadersSize + stride * kHeight, bmp::kHeadersSize);
    bmp::InfoHeader header;
    header.width = kWidth;
    header.height = kHeight;
    header.bitCount = 24;
    header.imageSize = stride * kHeight;
    bmp::AppendInfoHeader(out, header);
    std::mt19937 random(3);
    std::vector<uint8_t> row(stride, 0);
    // A BMP with a positive height stores its bottom row first, and each pixel as blue, green,
    // red.
    for (int y = kHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kWidth; ++x) {
            Rgb8 c = PhotoPixel(x, y, random);
            row[x * 3] = c.b;
            row[x * 3 + 1] = c.g;
            row[x * 3 + 2] = c.r;
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

// The dithered photograph: what a scanned or camera picture saved as a GIF looks like to the
// decoder (short strings, every colour in use).
std::string PlasmaGif()
{
    const std::string path = std::string(ZW_BENCH_DATA) + "/plasma-4000x3000.gif";
    if (std::filesystem::exists(path))
        return path;
    std::filesystem::create_directories(ZW_BENCH_DATA);
    // Made under another name and renamed when complete, so an interrupted run leaves no partial
    // file that the exists() check would accept. The gif: prefix sets the format, which the .part
    // ending cannot.
    const std::string made = path + ".part";
    const std::string command = "convert -seed 7 -size " + std::to_string(kWidth) + "x" +
                                std::to_string(kHeight) + " plasma:fractal -colors 256 'gif:" + made + "'";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "bench: ImageMagick could not make %s\n", path.c_str());
        std::abort();
    }
    std::filesystem::rename(made, path);
    return path;
}

struct Owner {
    BenchPictures pictures;
    Owner()
    {
        // mkdtemp writes the folder's final name over the X characters, so this must be a writable
        // array.
        char pattern[] = "/tmp/zw-bench-image-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr)
            std::abort();
        pictures.folder = made;
        pictures.plasmaGif = PlasmaGif();
        pictures.photoGif = pictures.folder + "/photo.gif";
        pictures.flatGif = pictures.folder + "/flat.gif";
        pictures.photoJpeg = pictures.folder + "/photo.jpg";
        pictures.photoBmp = pictures.folder + "/photo.bmp";
        WriteGif(pictures.photoGif, true);
        WriteGif(pictures.flatGif, false);
        WriteJpeg(pictures.photoJpeg);
        WriteBmp24(pictures.photoBmp);
    }
    ~Owner()
    {
        // Taking an error code keeps remove_all from throwing file system errors out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(pictures.folder, ignored);
    }
};

}  // namespace

const BenchPictures& Pictures()
{
    static Owner owner;
    return owner.pictures;
}
