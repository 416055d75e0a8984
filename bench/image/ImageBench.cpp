// Our picture loads side by side with the libraries doing the same work, and the ratio of the
// two for each pair at the end of the run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchPictures.h"
#include "GiflibReference.h"
#include "JpegFiles.h"
#include "RatioReporter.h"
#include "image/FileBytes.h"
#include "image/Picture.h"
#include "platform/Bitmap.h"

namespace {

// Each iteration starts from a new Picture and destroys it before the next, so the time covers
// allocating and freeing as well as decoding.
void LoadPicture(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        Picture picture;
        bool loaded = picture.Load(path, nullptr).Ok();
        if (!loaded)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(picture.GetBitmap());
    }
}

// The vector is made and freed inside the loop, as the Picture is in LoadPicture; for a 4000 x
// 3000 image it holds 36,000,000 bytes.
void GiflibSlurpAndExpand(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        std::vector<uint8_t> bgr = GiflibLoadBgr(path);
        if (bgr.empty()) {
            state.SkipWithError("giflib failed");
            // SkipWithError marks the run as failed but does not leave the loop.
            break;
        }
        benchmark::DoNotOptimize(bgr.data());
    }
}

// libjpeg alone with the same one-pass quantisation to 256 colours, rows into one buffer.
void LibjpegQuantisedDecode(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        const std::vector<uint8_t> pixels = LibjpegDecode(path, JpegOutput::Quantised256);
        benchmark::DoNotOptimize(pixels.data());
    }
}

// The reference for the BMP: its pixels are stored uncompressed, so reading the file's bytes
// stands in for a library's decode.
void ReadBytes(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        auto bytes = ReadFileBytes(path);
        benchmark::DoNotOptimize(bytes->data());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Called before anything is registered, so that writing the pictures, and perhaps waiting for
    // ImageMagick, falls outside the measured loops.
    const BenchPictures& p = Pictures();
    auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("GifPlasma/ours", LoadPicture, p.plasmaGif)->Unit(ms);
    benchmark::RegisterBenchmark("GifPlasma/giflib", GiflibSlurpAndExpand, p.plasmaGif)->Unit(ms);
    benchmark::RegisterBenchmark("GifPhoto/ours", LoadPicture, p.photoGif)->Unit(ms);
    benchmark::RegisterBenchmark("GifPhoto/giflib", GiflibSlurpAndExpand, p.photoGif)->Unit(ms);
    benchmark::RegisterBenchmark("GifFlat/ours", LoadPicture, p.flatGif)->Unit(ms);
    benchmark::RegisterBenchmark("GifFlat/giflib", GiflibSlurpAndExpand, p.flatGif)->Unit(ms);
    benchmark::RegisterBenchmark("Jpeg/ours", LoadPicture, p.photoJpeg)->Unit(ms);
    benchmark::RegisterBenchmark("Jpeg/libjpeg", LibjpegQuantisedDecode, p.photoJpeg)->Unit(ms);
    benchmark::RegisterBenchmark("Bmp/ours", LoadPicture, p.photoBmp)->Unit(ms);
    benchmark::RegisterBenchmark("Bmp/readbytes", ReadBytes, p.photoBmp)->Unit(ms);
    // Each pair names our load first and its reference second. The names repeat the registered
    // ones as plain text, so a benchmark renamed above must be renamed here too.
    return RunWithRatios(argc, argv,
                         {{"GifPlasma/ours", "GifPlasma/giflib"},
                          {"GifPhoto/ours", "GifPhoto/giflib"},
                          {"GifFlat/ours", "GifFlat/giflib"},
                          {"Jpeg/ours", "Jpeg/libjpeg"},
                          {"Bmp/ours", "Bmp/readbytes"}});
}
