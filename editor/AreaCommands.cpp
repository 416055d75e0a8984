#include "editor/AreaCommands.h"

#include <memory>

#include "editor/AreaClipboard.h"
#include "editor/AreaGeometry.h"
#include "editor/AreaRendering.h"
#include "editor/EditorHost.h"
#include "editor/PictureView.h"
#include "model/AppSettings.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"

namespace {

Point ReferencePoint(const MapArea& area)
{
    if (area.shape == AreaShape::Rect || area.shape == AreaShape::Circle)
        return Point{area.bounds.left, area.bounds.top};
    if (area.shape == AreaShape::Poly)
        return area.points[0];
    return Point{};
}

void ShiftAndRebuild(MapArea& area, int64_t dx, int64_t dy)
{
    OffsetGeometry(area, dx, dy);
    area.RebuildRegion();
    RefreshRegionBox(area);
}

}  // namespace

void SelectTool(ImageMap& map, EditorHost& host, AreaShape tool)
{
    map.editor.tool = tool;
    appSettings.currentTool = static_cast<int32_t>(tool);
    host.SetToolButtons(static_cast<int>(tool));
}

void DeleteSelectedArea(ImageMap& map, EditorHost& host, DeleteOrigin origin)
{
    MapWindowState& state = map.editor;
    MapArea* area = state.selectedArea;
    // An area being drawn is in no list yet; it is finished or dropped by its own gestures.
    if (area == nullptr || state.dragMode == DragMode::Drawing)
        return;
    if (state.dragMode != DragMode::None) {
        // The popup can open during a move or resize; the drag must not outlive its area.
        host.SetCursor(state.savedCursor);
        host.ReleaseMouse();
        state.dragMode = DragMode::None;
    }
    HideMarks(*area);
    DrawOutline(*area);
    state.selectedArea = nullptr;
    map.areas.Remove(area);
    if (origin == DeleteOrigin::DeleteKey)
        host.Invalidate(false);
    else
        ClearAreaClipboard();
}

void CopySelectedArea(const ImageMap& map)
{
    CopyToAreaClipboard(map.editor.selectedArea);
}

void PasteArea(ImageMap& map, EditorHost& host)
{
    const MapArea* held = AreaClipboardContent();
    Canvas* surface = PictureSurface(map);
    if (held == nullptr || surface == nullptr)
        return;
    const MapWindowState& state = map.editor;
    const Point q{state.lastMouse.x + state.hScrollPos, state.lastMouse.y + state.vScrollPos};
    std::unique_ptr<MapArea> copy = held->Copy();
    copy->dc = surface;
    copy->moveLimit = map.imageBounds;
    copy->marksShown = 0;
    PlaceCopyAt(*copy, q);
    MapArea* pasted = copy.get();
    if (!map.areas.Append(pasted, 1))
        return;
    copy.release();
    DrawOutline(*pasted);
    host.Invalidate(true);
}

void PlaceCopyAt(MapArea& area, Point q)
{
    const Point r = ReferencePoint(area);
    ShiftAndRebuild(area, int64_t{q.x} - r.x, int64_t{q.y} - r.y);
    const Rect& b = area.regionBox;
    const Rect& limit = area.moveLimit;
    if (LiesInside(b, limit))
        return;
    int64_t dx = 0;
    int64_t dy = 0;
    if (b.top < 0)
        dy = -int64_t{b.top};
    if (limit.bottom < b.bottom)
        dy = int64_t{limit.bottom} - b.bottom;
    if (b.left < 0)
        dx = -int64_t{b.left};
    if (limit.right < b.right)
        dx = int64_t{limit.right} - b.right;
    ShiftAndRebuild(area, dx, dy);
}
