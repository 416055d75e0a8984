#include "editor/DrawingTools.h"

#include <memory>

#include "editor/AreaGeometry.h"
#include "editor/AreaRendering.h"
#include "editor/AreaSettings.h"
#include "editor/EditorHost.h"
#include "editor/PictureView.h"
#include "model/AppSettings.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"

namespace {

// The last slot of the point array belongs to the floating vertex, so one fewer can be placed.
constexpr int32_t kMaxPlacedVertices = MapArea::MaxPoints - 1;

// Takes everything the area has drawn so far out of the picture.
void EraseDrawnShape(MapArea& area)
{
    if (IsFirstEdgeShown(area))
        DrawFirstEdge(area);
    DrawOutline(area);
}

// The first edge is drawn for the last time: at the first release after the second vertex,
// or at the close.
void RetireFirstEdge(MapArea& area)
{
    if (IsFirstEdgeShown(area))
        DrawFirstEdge(area);
    area.rubberLine = 0;
}

// Hands a finished area to the map. Should the list refuse it, the area goes without
// leaving its outline behind.
void AddToMap(ImageMap& map, std::unique_ptr<MapArea> area)
{
    if (map.areas.Append(area.get(), 1)) {
        area.release();
        return;
    }
    DrawOutline(*area);
}

void DiscardDrawnArea(std::unique_ptr<MapArea> area)
{
    EraseDrawnShape(*area);
}

}  // namespace

bool IsFirstEdgeShown(const MapArea& area)
{
    // ExtendArea draws the line with every region it builds for an open polygon, until the
    // line is retired; so a region present means the line is in the picture.
    return area.shape == AreaShape::Poly && area.rubberLine != 0 && area.region.has_value() &&
           area.pointCount >= 1;
}

void BeginArea(ImageMap& map, EditorHost& host, Point p)
{
    map.editor.dragMode = DragMode::Drawing;
    host.SetCursor(CursorKind::Drawing);
    auto area = std::make_unique<MapArea>();
    area->moveLimit = map.imageBounds;
    area->AttachSettings(&appSettings);
    area->ResetGeometry();
    // From here the window owns the area through selectedArea; the map's destruction takes it
    // should the window close before the area is finished.
    map.editor.selectedArea = area.release();
    AddVertex(map, host, p);
}

bool AddVertex(ImageMap& map, EditorHost& host, Point p)
{
    MapArea* area = map.editor.selectedArea;
    if (area == nullptr)
        return false;
    const AreaShape tool = map.editor.tool;
    if (tool != AreaShape::Poly) {
        // A tool switched while a polygon was open restarts the area; what the polygon drew
        // must not stay in the picture.
        EraseDrawnShape(*area);
        area->ResetGeometry();
    } else if (area->shape == AreaShape::Poly && area->pointCount >= kMaxPlacedVertices) {
        host.CaptureMouse();
        host.SetStatusText(kPolygonFullHint);
        return false;
    }
    if (tool == AreaShape::Poly && area->pointCount == 1 && IsFirstEdgeShown(*area)) {
        // The second vertex replaces the floating one the first edge was drawn to; the line
        // moves with it so that its last drawing at the release takes it away.
        DrawFirstEdge(*area);
        area->points[1] = p;
        DrawFirstEdge(*area);
    } else {
        area->points[size_t(area->pointCount)] = p;
    }
    host.CaptureMouse();
    area->shape = tool;
    area->dc = PictureSurface(map);
    if (tool == AreaShape::Poly) {
        area->pointCount += 1;
    } else {
        area->bounds = Rect{p.x, p.y, p.x, p.y};
        area->pointCount = 0;
    }
    return true;
}

void ExtendArea(ImageMap& map, Point p)
{
    MapArea* area = map.editor.selectedArea;
    if (area == nullptr)
        return;
    const int32_t n = area->pointCount;
    const bool lineShown = n == 1 && IsFirstEdgeShown(*area);
    DrawOutline(*area);
    area->region.reset();
    switch (area->shape) {
    case AreaShape::Rect:
    case AreaShape::Circle:
        area->bounds.right = p.x;
        area->bounds.bottom = p.y;
        area->RebuildRegion();
        break;
    case AreaShape::Poly:
        if (n < 1 || n >= MapArea::MaxPoints)
            return;
        if (lineShown)
            DrawFirstEdge(*area);
        area->points[size_t(n)] = p;
        if (n == 1)
            DrawFirstEdge(*area);
        area->region = Region::FromPolygon(area->points.data(), n + 1);
        break;
    default: return;
    }
    DrawOutline(*area);
}

void ReleaseArea(ImageMap& map, EditorHost& host, Point p)
{
    MapWindowState& state = map.editor;
    MapArea* area = state.selectedArea;
    if (area == nullptr)
        return;
    if (area->shape == AreaShape::Poly) {
        if (area->pointCount > 1)
            RetireFirstEdge(*area);
        area->activeVertex = -1;
        ExtendArea(map, p);
        host.Invalidate(false);
        // A full polygon keeps saying so: the press that was refused told the user, and this
        // release comes at once after it.
        host.SetStatusText(area->pointCount >= kMaxPlacedVertices ? kPolygonFullHint : kPolygonHint);
        return;
    }
    state.dragMode = DragMode::None;
    host.SetCursor(state.savedCursor);
    host.ReleaseMouse();
    std::unique_ptr<MapArea> finished(area);
    state.selectedArea = nullptr;
    if (IsTooSmall(*finished)) {
        host.ShowMessage(kDrawnAreaTooSmall, kAreaSizeErrorCaption, MessageIcon::Error,
                         MessageButtons::Ok);
        DiscardDrawnArea(std::move(finished));
        host.Invalidate(true);
        return;
    }
    AddToMap(map, std::move(finished));
}

void ClosePolygon(ImageMap& map, EditorHost& host)
{
    MapWindowState& state = map.editor;
    MapArea* area = state.selectedArea;
    if (area == nullptr)
        return;
    RetireFirstEdge(*area);
    area->activeVertex = -1;
    if (area->pointCount < MapArea::MaxPoints)
        area->pointCount += 1;
    host.ReleaseMouse();
    // The hint on how to end the polygon is done with once it is ended.
    host.SetStatusText(std::string());
    std::unique_ptr<MapArea> closed(area);
    state.selectedArea = nullptr;
    state.dragMode = DragMode::None;
    if (IsTooSmall(*closed))
        DiscardDrawnArea(std::move(closed));
    else
        AddToMap(map, std::move(closed));
}

bool IsTooSmall(MapArea& area)
{
    RefreshRegionBox(area);
    const AppSettings& settings = SettingsOf(area);
    return area.regionBox.Width() < settings.minAreaSize ||
           area.regionBox.Height() < settings.minAreaSize;
}
