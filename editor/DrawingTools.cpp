#include "editor/DrawingTools.h"

#include "editor/EditHistory.h"
#include "editor/EditorHost.h"
#include "editor/MapEditor.h"
#include "model/AppSettings.h"
#include "model/MapDocument.h"

namespace {

constexpr int32_t kMaxPlacedVertices = MapArea::MaxPoints - 1;

Rect BoxOf(const DrawnArea& drawn)
{
    return drawn.region ? drawn.region->Box() : Rect{};
}

void AddToMap(MapEditor& editor, const DrawnArea& drawn)
{
    AddToMap(editor, AreaDrawnSoFar(drawn), drawn.frameWidth);
}

}  // namespace

void AddToMap(MapEditor& editor, MapArea area, int32_t frameWidth)
{
    editor.Views().SetNextFrameWidth(frameWidth);
    editor.History().BeginStep(kDrawStepName);
    editor.Document().AppendArea(std::move(area));
    editor.History().EndStep();
}

MapArea AreaDrawnSoFar(const DrawnArea& drawn)
{
    MapArea area = drawn.area;
    if (area.shape == AreaShape::Poly)
        area.points.assign(drawn.vertices.begin(), drawn.vertices.begin() + drawn.pointCount);
    else
        area.points.clear();
    return area;
}

bool IsFirstEdgeShown(const DrawnArea& drawn)
{
    // The line is drawn with every region built for an open polygon until it is retired, so a
    // region present means the line shows.
    return drawn.area.shape == AreaShape::Poly && drawn.rubberLine != 0 && drawn.region.has_value() &&
           drawn.pointCount >= 1;
}

void BeginArea(MapEditor& editor, Point p)
{
    MapWindowState& state = editor.State();
    state.dragMode = DragMode::Drawing;
    editor.Host().SetCursor(CursorKind::Drawing);
    state.selected = -1;
    state.marksShown = false;
    state.drawing.emplace();
    state.drawing->frameWidth = appSettings.borderSize;
    AddVertex(editor, p);
}

bool AddVertex(MapEditor& editor, Point p)
{
    MapWindowState& state = editor.State();
    if (!state.drawing)
        return false;
    DrawnArea& drawn = *state.drawing;
    EditorHost& host = editor.Host();
    const AreaShape tool = state.tool;
    if (tool != AreaShape::Poly) {
        // A tool switched while a polygon was open restarts the area.
        drawn.vertices.fill(Point{});
        drawn.pointCount = 0;
        drawn.region.reset();
    } else if (drawn.area.shape == AreaShape::Poly && drawn.pointCount >= kMaxPlacedVertices) {
        host.CaptureMouse();
        host.SetStatusText(kPolygonFullHint);
        return false;
    }
    if (tool == AreaShape::Poly && drawn.pointCount == 1 && IsFirstEdgeShown(drawn))
        drawn.vertices[1] = p;  // the second vertex replaces the floating one the first edge ran to
    else
        drawn.vertices[size_t(drawn.pointCount)] = p;
    host.CaptureMouse();
    drawn.area.shape = tool;
    if (tool == AreaShape::Poly) {
        drawn.pointCount += 1;
    } else {
        drawn.area.bounds = Rect{p.x, p.y, p.x, p.y};
        drawn.pointCount = 0;
    }
    return true;
}

void ExtendArea(MapEditor& editor, Point p)
{
    MapWindowState& state = editor.State();
    if (!state.drawing)
        return;
    DrawnArea& drawn = *state.drawing;
    const int32_t n = drawn.pointCount;
    drawn.region.reset();
    switch (drawn.area.shape) {
    case AreaShape::Rect:
    case AreaShape::Circle:
        drawn.area.bounds.right = p.x;
        drawn.area.bounds.bottom = p.y;
        drawn.region = drawn.area.BuildRegion();
        break;
    case AreaShape::Poly:
        if (n < 1 || n >= MapArea::MaxPoints)
            return;
        drawn.vertices[size_t(n)] = p;
        drawn.region = Region::FromPolygon(drawn.vertices.data(), n + 1);
        break;
    default: return;
    }
}

void ReleaseArea(MapEditor& editor, Point p)
{
    MapWindowState& state = editor.State();
    if (!state.drawing)
        return;
    EditorHost& host = editor.Host();
    DrawnArea& drawn = *state.drawing;
    if (drawn.area.shape == AreaShape::Poly) {
        // The first edge shows for the last time at the first release after the second vertex.
        if (drawn.pointCount > 1)
            drawn.rubberLine = 0;
        ExtendArea(editor, p);
        host.Invalidate(false);
        // A full polygon keeps saying so: the press that was refused told the user, and this
        // release comes at once after it.
        host.SetStatusText(drawn.pointCount >= kMaxPlacedVertices ? kPolygonFullHint : kPolygonHint);
        return;
    }
    state.dragMode = DragMode::None;
    host.SetCursor(state.savedCursor);
    host.ReleaseMouse();
    DrawnArea finished = std::move(*state.drawing);
    state.drawing.reset();
    if (IsTooSmall(BoxOf(finished))) {
        host.ShowMessage(kDrawnAreaTooSmall, kAreaSizeErrorCaption, MessageIcon::Error, MessageButtons::Ok);
        host.Invalidate(true);
        return;
    }
    AddToMap(editor, finished);
}

void ClosePolygon(MapEditor& editor)
{
    MapWindowState& state = editor.State();
    if (!state.drawing)
        return;
    DrawnArea closed = std::move(*state.drawing);
    state.drawing.reset();
    closed.rubberLine = 0;
    if (closed.pointCount < MapArea::MaxPoints)
        closed.pointCount += 1;
    editor.Host().ReleaseMouse();
    // The hint on how to end the polygon is done with once it is ended.
    editor.Host().SetStatusText(std::string());
    state.dragMode = DragMode::None;
    editor.Host().Invalidate(false);
    if (!IsTooSmall(BoxOf(closed)))
        AddToMap(editor, closed);
}

bool IsTooSmall(const Rect& regionBox)
{
    return regionBox.Width() < appSettings.minAreaSize || regionBox.Height() < appSettings.minAreaSize;
}
