// The overlay lives in the picture's own bitmap, so showing and hiding a selection and painting
// the window cost the same whatever the number of areas in the map. Each benchmark runs with
// 10, 1 000 and 10 000 areas; the times must stay flat across them.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "TestPictures.h"
#include "editor/AreaRendering.h"
#include "editor/EditorHost.h"
#include "editor/MapEditor.h"
#include "editor/PictureView.h"
#include "image/BitmapDrawTarget.h"
#include "model/AppSettings.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"
#include "RatioReporter.h"

namespace {

class SilentHost : public EditorHost {
public:
    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    void SetCursor(CursorKind) override {}
    void Invalidate(bool) override {}
    void UpdateNow() override {}
    void SetStatusText(const std::string&) override {}
    MessageAnswer ShowMessage(const std::string&, const std::string&, MessageIcon,
                              MessageButtons) override
    {
        return MessageAnswer::Ok;
    }
    void SetScrollBar(ScrollAxis, const ScrollBarSetting&) override {}
    void ScrollContents(int, int) override {}
    void SetTitle(const std::string&) override {}
    void BringFrameToFront() override {}
    void ShowFrame() override {}
    void SetToolButtons(int) override {}
    void PostToSelf(PostedRequest) override {}
    void OpenAreaProperties(MapArea&) override {}
    void OpenMapProperties() override {}
    void OpenPopupMenu(Point) override {}
};

std::unique_ptr<ImageMap> MapWithPicture(int width, int height)
{
    SetDefaultSettings();
    auto map = ImageMap::CreateForWindow(nullptr);
    const std::vector<uint8_t> bytes = MakeBmp(width, height, 24, NoisyPixel);
    const DisplayDevice device;
    if (!map->picture->LoadFromMemory(bytes, &device))
        return nullptr;
    map->imageBounds = *map->picture->Bounds();
    return map;
}

// A 50-point star-like polygon of about 300 pixels across, centred at (cx, cy).
std::unique_ptr<MapArea> Polygon(const ImageMap& map, int cx, int cy)
{
    auto area = std::make_unique<MapArea>();
    area->AttachSettings(&appSettings);
    area->shape = AreaShape::Poly;
    area->pointCount = MapArea::MaxPoints;
    for (int i = 0; i < MapArea::MaxPoints; ++i) {
        const double angle = 2 * M_PI * i / MapArea::MaxPoints;
        const double radius = i % 2 == 0 ? 150 : 90;
        area->points[size_t(i)] = Point{cx + int(radius * std::cos(angle)),
                                        cy + int(radius * std::sin(angle))};
    }
    area->RebuildRegion();
    area->dc = PictureSurface(map);
    area->moveLimit = map.imageBounds;
    return area;
}

// Fills the map with small rectangles spread over the picture, their outlines drawn.
void AddAreas(ImageMap& map, int count)
{
    const Rect b = map.imageBounds;
    for (int i = 0; i < count; ++i) {
        auto area = std::make_unique<MapArea>();
        area->AttachSettings(&appSettings);
        area->shape = AreaShape::Rect;
        const int x = (i * 37) % (b.Width() - 20);
        const int y = (i * 53) % (b.Height() - 20);
        area->bounds = Rect{x, y, x + 12, y + 9};
        area->RebuildRegion();
        area->dc = PictureSurface(map);
        DrawOutline(*area);
        map.AppendArea(std::move(area));
    }
}

void BM_ShowAndHideMarksOfFiftyPointPolygon(benchmark::State& state)
{
    auto map = MapWithPicture(1200, 900);
    if (!map) {
        state.SkipWithError("picture did not load");
        return;
    }
    AddAreas(*map, int(state.range(0)));
    auto polygon = Polygon(*map, 600, 450);
    for (auto _ : state) {
        ShowMarks(*polygon);
        HideMarks(*polygon);
    }
    state.counters["areas"] = double(map->AreaCount());
}
BENCHMARK(BM_ShowAndHideMarksOfFiftyPointPolygon)->Arg(10)->Arg(1000)->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

void BM_PaintVisibleRectangleOfLargePicture(benchmark::State& state)
{
    auto map = MapWithPicture(4000, 3000);
    if (!map) {
        state.SkipWithError("picture did not load");
        return;
    }
    AddAreas(*map, int(state.range(0)));
    SilentHost host;
    MapEditor editor(*map, host);
    editor.Resize(1000, 800);
    editor.Scroll(ScrollAxis::Horizontal, ScrollAction::ThumbPosition, 1500);
    editor.Scroll(ScrollAxis::Vertical, ScrollAction::ThumbPosition, 1100);
    auto screen = Bitmap::Create(1000, 800, 24);
    BitmapDrawTarget target(*screen);
    for (auto _ : state) {
        editor.Paint(target);
        benchmark::DoNotOptimize(screen->Bits());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 1000 * 800 * 3);
    state.counters["areas"] = double(map->AreaCount());
}
BENCHMARK(BM_PaintVisibleRectangleOfLargePicture)->Arg(10)->Arg(1000)->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // The reference of each count is the same work with 10 areas: the ratios must stay near 1.
    return RunWithRatios(argc, argv,
                         {{"BM_ShowAndHideMarksOfFiftyPointPolygon/10000", "BM_ShowAndHideMarksOfFiftyPointPolygon/10"},
                          {"BM_PaintVisibleRectangleOfLargePicture/10000", "BM_PaintVisibleRectangleOfLargePicture/10"}});
}
