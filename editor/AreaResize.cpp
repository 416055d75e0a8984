#include "editor/AreaResize.h"

#include "editor/AreaGeometry.h"
#include "editor/AreaHandles.h"
#include "editor/AreaRendering.h"
#include "editor/DrawingTools.h"
#include "editor/EditorHost.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"

namespace {

void MoveRectCorner(Rect& b, int32_t handle, Point p)
{
    switch (handle) {
    case 1: b.top = p.y; b.left = p.x; break;
    case 2: b.top = p.y; b.right = p.x; break;
    case 3: b.bottom = p.y; b.left = p.x; break;
    case 4: b.bottom = p.y; b.right = p.x; break;
    default: break;
    }
}

void MoveCircleSide(Rect& b, int32_t handle, Point p)
{
    const int64_t hw = (int64_t{b.right} - b.left) / 2;
    const int64_t hh = (int64_t{b.bottom} - b.top) / 2;
    switch (handle) {
    case 1: b.top = p.y; b.left = WrappedAdd(p.x, -hw); break;
    case 2: b.top = WrappedAdd(p.y, -hh); b.left = p.x; break;
    case 3: b.bottom = p.y; b.left = WrappedAdd(p.x, -hw); break;
    case 4: b.top = WrappedAdd(p.y, -hh); b.right = p.x; break;
    default: break;
    }
}

}  // namespace

void BeginResize(MapArea& area, Point p)
{
    HideMarks(area);
    IsOnHandle(area, p, true);
    area.savedBounds = RefreshRegionBox(area);
    if (area.shape != AreaShape::Poly)
        return;
    area.savedPoints = area.points;
    area.activeVertex = HandleIndexAt(area, p);
}

void ResizeAreaTo(MapArea& area, Point p)
{
    DrawOutline(area);
    area.region.reset();
    if (area.shape == AreaShape::Rect)
        MoveRectCorner(area.bounds, area.activeHandle, p);
    else if (area.shape == AreaShape::Circle)
        MoveCircleSide(area.bounds, area.activeHandle, p);
    else if (area.shape == AreaShape::Poly && area.activeVertex >= 0 &&
             area.activeVertex < area.pointCount)
        area.points[size_t(area.activeVertex)] = p;
    area.RebuildRegion();
    DrawOutline(area);
}

void EndResize(ImageMap& map, EditorHost& host, MapArea& area)
{
    if (area.shape == AreaShape::Poly)
        area.activeVertex = -1;
    host.SetCursor(map.editor.savedCursor);
    host.ReleaseMouse();
    if (IsTooSmall(area)) {
        host.ShowMessage(kResizedAreaTooSmall, kAreaSizeErrorCaption, MessageIcon::Error,
                         MessageButtons::Ok);
        RestoreGeometry(area);
        host.Invalidate(true);
    }
    map.editor.dragMode = DragMode::None;
}

void RestoreGeometry(MapArea& area)
{
    DrawOutline(area);
    area.region.reset();
    if (area.shape == AreaShape::Poly) {
        if (area.savedPoints)
            area.points = *area.savedPoints;
        area.savedPoints.reset();
    } else {
        area.bounds = area.savedBounds;
        area.savedBounds = Rect{};
    }
    area.RebuildRegion();
    DrawOutline(area);
}
