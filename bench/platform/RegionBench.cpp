// A page can give an area any 32-bit coordinates, so building its region must cost little
// whatever the shape's size; drawing an outline costs what the picture's rows cost.

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <vector>

#include "RatioReporter.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Region.h"

namespace {

constexpr int32_t kHuge = 2000000000;

// COORDS="0,0,2000000000": the circle's bounds as the reader makes them.
void BM_BuildHugeCircle(benchmark::State& state)
{
    for (auto _ : state) {
        Region r = Region::FromEllipse({-kHuge, -kHuge, kHuge, kHuge});
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_BuildHugeCircle)->Unit(benchmark::kMicrosecond);

// Wide and about as high as the rows kept: every row has its own run.
void BM_BuildHugeFlatEllipse(benchmark::State& state)
{
    for (auto _ : state) {
        Region r = Region::FromEllipse({-kHuge, -300000, kHuge, 300000});
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_BuildHugeFlatEllipse)->Unit(benchmark::kMicrosecond);

void BM_BuildHugeDiamond(benchmark::State& state)
{
    const Point pts[] = {{0, -kHuge}, {kHuge, 0}, {0, kHuge}, {-kHuge, 0}};
    for (auto _ : state) {
        Region r = Region::FromPolygon(pts, 4);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_BuildHugeDiamond)->Unit(benchmark::kMicrosecond);

// An ordinary area for comparison: a circle of radius 150.
void BM_BuildOrdinaryCircle(benchmark::State& state)
{
    for (auto _ : state) {
        Region r = Region::FromEllipse({1000, 1000, 1300, 1300});
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_BuildOrdinaryCircle)->Unit(benchmark::kMicrosecond);

// The hover test runs for every area on every mouse move: a 50-point star of about 300
// pixels across and a circle of that size, tested at points over their box.
void BM_ContainsStarPolygon(benchmark::State& state)
{
    std::vector<Point> star;
    for (int i = 0; i < 50; ++i) {
        const double angle = i * 2 * 3.14159265358979 / 50, radius = i % 2 == 0 ? 150 : 60;
        star.push_back({int32_t(1000 + radius * std::cos(angle)), int32_t(1000 + radius * std::sin(angle))});
    }
    const Region region = Region::FromPolygon(star.data(), int(star.size()));
    int32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(region.Contains({850 + i % 300, 850 + (i * 7) % 300}));
        ++i;
    }
}
BENCHMARK(BM_ContainsStarPolygon);

void BM_ContainsCircle(benchmark::State& state)
{
    const Region region = Region::FromEllipse({850, 850, 1150, 1150});
    int32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(region.Contains({850 + i % 300, 850 + (i * 7) % 300}));
        ++i;
    }
}
BENCHMARK(BM_ContainsCircle);

Bitmap Picture4000x3000()
{
    std::optional<Bitmap> bitmap = Bitmap::Create(4000, 3000, 24);
    for (size_t i = 0; i < bitmap->SizeBytes(); ++i)
        bitmap->Bits()[i] = uint8_t(i * 2654435761u >> 13);
    return std::move(*bitmap);
}

// One outline (a frame of the border width) of a shape as large as the picture, drawn over a
// 4000 x 3000 picture: arg 0 rectangle, 1 ellipse, 2 polygon; arg 1 the frame width.
void BM_OutlineOverLargePicture(benchmark::State& state)
{
    Bitmap bitmap = Picture4000x3000();
    Canvas canvas(bitmap);
    const Point pts[] = {{10, 10}, {3990, 200}, {3000, 2990}, {2000, 1200}, {20, 2900}};
    const Region region = state.range(0) == 0   ? Region::FromRect({10, 10, 3990, 2990})
                          : state.range(0) == 1 ? Region::FromEllipse({10, 10, 3990, 2990})
                                                : Region::FromPolygon(pts, 5);
    const int32_t width = int32_t(state.range(1));
    for (auto _ : state) {
        canvas.FrameRegion(region, Rgb{125, 125, 125}, width, width, MixMode::NotXorPen);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OutlineOverLargePicture)
    ->ArgNames({"shape", "width"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({1, 5})
    ->Unit(benchmark::kMicrosecond);

// The huge circle's outline over the same picture: only the picture's rows are visited.
void BM_HugeCircleOutlineOverLargePicture(benchmark::State& state)
{
    Bitmap bitmap = Picture4000x3000();
    Canvas canvas(bitmap);
    const Region region = Region::FromEllipse({-kHuge, -kHuge, kHuge, kHuge});
    for (auto _ : state) {
        canvas.FrameRegion(region, Rgb{125, 125, 125}, 1, 1, MixMode::NotXorPen);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HugeCircleOutlineOverLargePicture)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // A huge shape must cost what an ordinary one costs; an outline over the whole picture
    // what one pass over its rows costs.
    return RunWithRatios(
        argc, argv,
        {{"BM_BuildHugeCircle", "BM_BuildOrdinaryCircle"},
         {"BM_BuildHugeDiamond", "BM_BuildOrdinaryCircle"},
         {"BM_HugeCircleOutlineOverLargePicture", "BM_OutlineOverLargePicture/shape:1/width:1"}});
}
