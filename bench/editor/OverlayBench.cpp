// A paint copies the visible rectangle into a scratch bitmap and draws there only the outlines
// whose box meets it, so painting the window, with or without a selection showing its marks,
// costs the same whatever the number of areas in the map. Each benchmark runs with 10, 1 000
// and 10 000 areas; the times must stay flat across them.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "RatioReporter.h"
#include "SilentHost.h"
#include "TestPictures.h"
#include "editor/MapEditor.h"
#include "editor/MapWindowState.h"
#include "editor/PictureView.h"
#include "image/BitmapDrawTarget.h"
#include "model/AppSettings.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"
#include "model/MapDocument.h"

namespace {

// A window's editor over a noisy 24-bit picture of width x height, shown through a 1000 x 800
// client scrolled to (scrollX, scrollY).
struct Window {
    MapDocument document;
    SilentHost host;
    MapEditor editor{document, host};
    bool loaded = false;

    Window(int width, int height, int scrollX, int scrollY)
    {
        SetDefaultSettings();
        const std::vector<uint8_t> bytes = MakeBmp(width, height, 24, NoisyPixel);
        const DisplayDevice device;
        loaded = bool(editor.GetPicture().LoadFromMemory(bytes, &device));
        if (!loaded)
            return;
        document.SetImageBounds(*editor.GetPicture().Bounds());
        editor.Resize(1000, 800);
        editor.Scroll(ScrollAxis::Horizontal, ScrollAction::ThumbPosition, scrollX);
        editor.Scroll(ScrollAxis::Vertical, ScrollAction::ThumbPosition, scrollY);
    }
};

// A 50-point star-like polygon of about 300 pixels across, centred at (cx, cy).
MapArea Polygon(int cx, int cy)
{
    MapArea area;
    area.shape = AreaShape::Poly;
    for (int i = 0; i < MapArea::MaxPoints; ++i) {
        const double angle = 2 * M_PI * i / MapArea::MaxPoints;
        const double radius = i % 2 == 0 ? 150 : 90;
        area.points.push_back(Point{cx + int(radius * std::cos(angle)), cy + int(radius * std::sin(angle))});
    }
    return area;
}

// Fills the map with small rectangles spread over the picture.
void AddAreas(MapDocument& document, int count)
{
    const Rect b = document.Map().imageBounds;
    for (int i = 0; i < count; ++i) {
        MapArea area;
        area.shape = AreaShape::Rect;
        const int x = (i * 37) % (b.Width() - 20);
        const int y = (i * 53) % (b.Height() - 20);
        area.bounds = Rect{x, y, x + 12, y + 9};
        document.AppendArea(std::move(area));
    }
}

void Paint(benchmark::State& state, Window& window)
{
    auto screen = Bitmap::Create(1000, 800, 24);
    BitmapDrawTarget target(*screen);
    window.editor.Paint(target);  // the first paint builds the outlines' regions
    for (auto _ : state) {
        window.editor.Paint(target);
        benchmark::DoNotOptimize(screen->Bits());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 1000 * 800 * 3);
    state.counters["areas"] = double(window.document.Map().AreaCount());
}

// The selected polygon's hatch, inversion and handle marks drawn with every paint.
void BM_PaintSelectedFiftyPointPolygon(benchmark::State& state)
{
    Window window(1200, 900, 0, 0);
    if (!window.loaded) {
        state.SkipWithError("picture did not load");
        return;
    }
    AddAreas(window.document, int(state.range(0)));
    window.document.InsertArea(0, Polygon(600, 450));
    window.editor.ChooseArea(0);
    Paint(state, window);
}
BENCHMARK(BM_PaintSelectedFiftyPointPolygon)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PaintVisibleRectangleOfLargePicture(benchmark::State& state)
{
    Window window(4000, 3000, 1500, 1100);
    if (!window.loaded) {
        state.SkipWithError("picture did not load");
        return;
    }
    AddAreas(window.document, int(state.range(0)));
    Paint(state, window);
}
BENCHMARK(BM_PaintVisibleRectangleOfLargePicture)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// The zoomed view copies its scratch from the picture pixel by pixel and scales the outlines
// of the areas it shows: every zoom's cost follows the visible window (1000 x 800 client, at
// 25 % the whole 1000 x 750 of a 4000 x 3000 picture), not the picture. Arguments: the zoom
// in percent and the picture's width (height three quarters of it), 1 000 areas, the view
// centred.
void BM_PaintZoomed(benchmark::State& state)
{
    const int percent = int(state.range(0));
    const int width = int(state.range(1));
    const int height = width * 3 / 4;
    Window window(width, height, 0, 0);
    if (!window.loaded) {
        state.SkipWithError("picture did not load");
        return;
    }
    AddAreas(window.document, 1000);
    window.editor.ZoomTo(percent, Point{0, 0});
    const MapWindowState& view = window.editor.State();
    window.editor.Scroll(ScrollAxis::Horizontal, ScrollAction::ThumbPosition, (view.hScrollMax - 1000) / 2);
    window.editor.Scroll(ScrollAxis::Vertical, ScrollAction::ThumbPosition, (view.vScrollMax - 800) / 2);
    Paint(state, window);
    state.counters["zoom"] = percent;
}
BENCHMARK(BM_PaintZoomed)
    ->Args({25, 4000})
    ->Args({100, 4000})
    ->Args({400, 4000})
    ->Args({100, 2000})
    ->Args({400, 2000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // The reference of each count is the same work with 10 areas: the ratios must stay near 1.
    return RunWithRatios(
        argc, argv,
        {{"BM_PaintSelectedFiftyPointPolygon/10000", "BM_PaintSelectedFiftyPointPolygon/10"},
         {"BM_PaintVisibleRectangleOfLargePicture/10000", "BM_PaintVisibleRectangleOfLargePicture/10"}});
}
