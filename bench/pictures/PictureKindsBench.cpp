// Our PNG, WebP and full-colour JPEG loads side by side with each library's own decode of the
// same file, and the ratio of the two at the end of the run.
//   bench_picture_kinds [benchmark options]
//   bench_picture_kinds --write-pictures DIR   only writes the pictures (for load_picture_once)

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "KindPictures.h"
#include "LibraryDecodes.h"
#include "RatioReporter.h"
#include "image/Picture.h"

namespace {

// Times the whole life of a Picture: it is built, loaded and destroyed within each iteration, so
// nothing decoded carries over to the next one.
void LoadPicture(benchmark::State& state, const std::string& path, JpegColours colours)
{
    PictureOptions options;
    options.jpegColours = colours;
    for (auto _ : state) {
        Picture picture;
        if (!picture.Load(path, nullptr, options))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(picture.GetBitmap());
    }
}

// The decoder allocates and returns its buffer inside the timed loop, so that memory cost counts
// here too.
void LibraryDecode(benchmark::State& state, const std::string& path,
                   std::vector<uint8_t> (*decode)(const std::string&))
{
    for (auto _ : state) {
        const std::vector<uint8_t> pixels = decode(path);
        if (pixels.empty())
            state.SkipWithError("library decode failed");
        benchmark::DoNotOptimize(pixels.data());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Handled before the benchmark library sees the arguments, since it would reject this option
    // as unrecognised.
    if (argc == 3 && std::strcmp(argv[1], "--write-pictures") == 0) {
        std::filesystem::create_directories(argv[2]);
        WriteKindPictures(argv[2]);
        return 0;
    }
    // mkdtemp overwrites the X characters in place, so this must be a writable array, and folder
    // points into it.
    char pattern[] = "/tmp/zw-bench-kinds-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (folder == nullptr)
        return 1;
    const KindPictures p = WriteKindPictures(folder);
    const auto ms = benchmark::kMillisecond;
    const JpegColours full = JpegColours::Full;
    // These names are also the keys of the ratio pairs below; a name changed in one place only
    // makes its ratio line vanish silently.
    benchmark::RegisterBenchmark("PngRgb/ours", LoadPicture, p.pngRgb, full)->Unit(ms);
    benchmark::RegisterBenchmark("PngRgb/libpng", LibraryDecode, p.pngRgb, &LibpngDecode)->Unit(ms);
    benchmark::RegisterBenchmark("PngRgba/ours", LoadPicture, p.pngRgba, full)->Unit(ms);
    benchmark::RegisterBenchmark("PngRgba/libpng", LibraryDecode, p.pngRgba, &LibpngDecode)->Unit(ms);
    benchmark::RegisterBenchmark("WebpLossy/ours", LoadPicture, p.webpLossy, full)->Unit(ms);
    benchmark::RegisterBenchmark("WebpLossy/libwebp", LibraryDecode, p.webpLossy, &LibwebpDecode)->Unit(ms);
    benchmark::RegisterBenchmark("JpegFullColour/ours", LoadPicture, p.jpeg, full)->Unit(ms);
    benchmark::RegisterBenchmark("JpegFullColour/libjpeg", LibraryDecode, p.jpeg, &LibjpegRgbDecode)
        ->Unit(ms);
    // Each pair is measured first, reference second: 30 ms against 60 ms prints 0.500, so below 1
    // means our load is faster.
    const int result = RunWithRatios(argc, argv,
                                     {{"PngRgb/ours", "PngRgb/libpng"},
                                      {"PngRgba/ours", "PngRgba/libpng"},
                                      {"WebpLossy/ours", "WebpLossy/libwebp"},
                                      {"JpegFullColour/ours", "JpegFullColour/libjpeg"}});
    // The error_code overload keeps a failed clean-up from throwing, so the benchmark result is
    // still returned.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
