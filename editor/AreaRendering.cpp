#include "editor/AreaRendering.h"

#include "editor/AreaHandles.h"
#include "editor/AreaSettings.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"
#include "platform/Canvas.h"

namespace {

constexpr MixMode kOverlayMix = MixMode::NotXorPen;

bool HasDecoration(const MapArea& area)
{
    return area.shape == AreaShape::Rect || area.shape == AreaShape::Circle ||
           area.shape == AreaShape::Poly;
}

// Drawing it twice removes it, so showing and hiding share this one routine.
void DrawDecoration(const MapArea& area)
{
    Canvas* dc = area.dc;
    if (dc == nullptr)
        return;
    if (SettingsOf(area).drawHandles != 0) {
        const int count = HandleCount(area);
        for (int i = 0; i < count; ++i) {
            // The floating vertex left on a polygon's last click repeats the one before it;
            // two marks on one spot would cancel out.
            if (area.shape == AreaShape::Poly && i >= 1 &&
                area.points[size_t(i)] == area.points[size_t(i - 1)])
                continue;
            const Point h = HandlePoint(area, i);
            DrawHandleMark(area, h.x, h.y);
        }
    }
    if (!area.region)
        return;
    dc->HatchRegion(*area.region, HatchStyle::DiagCross, kOverlayColour, kOverlayMix);
    if (SettingsOf(area).invertAreas != 0)
        dc->InvertRegion(*area.region);
}

}  // namespace

void DrawOutline(const MapArea& area)
{
    if (area.dc == nullptr || !area.region)
        return;
    area.dc->FrameRegion(*area.region, kOverlayColour, area.frameWidth, area.frameWidth,
                         kOverlayMix);
}

void DrawFirstEdge(const MapArea& area)
{
    if (area.dc == nullptr || area.rubberLine == 0)
        return;
    area.dc->Line(area.points[0], area.points[1], kOverlayColour, area.frameWidth, kOverlayMix);
}

void DrawHandleMark(const MapArea& area, int32_t x, int32_t y)
{
    Canvas* dc = area.dc;
    if (dc == nullptr)
        return;
    const int32_t s = area.markSize;
    dc->Line(Point{x - s, y}, Point{x + s, y}, kOverlayColour, 1, kOverlayMix);
    dc->Line(Point{x, y - s}, Point{x, y + s}, kOverlayColour, 1, kOverlayMix);
    dc->EllipseOutline(Rect{x - s, y - s, x + s, y + s}, kOverlayColour, 1, kOverlayMix);
}

void ShowMarks(MapArea& area)
{
    // Shapes without decoration draw nothing: with no flag to record it, a second show
    // would take it off again.
    if (area.marksShown != 0 || !HasDecoration(area) || area.dc == nullptr)
        return;
    DrawDecoration(area);
    area.marksShown = 1;
}

void HideMarks(MapArea& area)
{
    if (area.marksShown == 0)
        return;
    DrawDecoration(area);
    area.marksShown = 0;
}

void DrawAllOutlines(const ImageMap& map)
{
    for (const MapArea* area : map.areas)
        DrawOutline(*area);
}
