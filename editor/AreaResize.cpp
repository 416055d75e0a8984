/*
 * Resizes the selected area by the handle under the press. BeginResize records that handle and a
 * copy of the area and opens a history step; ResizeAreaTo then applies each pointer position to
 * the current geometry through the document. EndResize checks the final size, restores the copy if
 * it is too small, and closes the step.
 */
#include "editor/AreaResize.h"

#include "editor/AreaGeometry.h"
#include "editor/AreaHandles.h"
#include "editor/DrawingTools.h"
#include "editor/EditHistory.h"
#include "editor/EditorHost.h"
#include "editor/MapEditor.h"
#include "model/MapDocument.h"

namespace {

// Numbers run 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right. The sides are not reordered,
// so a corner dragged past its opposite leaves left greater than right.
void MoveRectCorner(Rect& b, int32_t handle, Point p)
{
    switch (handle) {
    case 1:
        b.top = p.y;
        b.left = p.x;
        break;
    case 2:
        b.top = p.y;
        b.right = p.x;
        break;
    case 3:
        b.bottom = p.y;
        b.left = p.x;
        break;
    case 4:
        b.bottom = p.y;
        b.right = p.x;
        break;
    default: break;
    }
}

// Handles are 1 top, 2 left, 3 bottom, 4 right. The dragged side goes to the pointer, and the left
// or top side is set half the current size before it. In a square from 0 to 100, dragging handle 1
// to (60, -10) gives top -10 and left 60 - 50 = 10, while right and bottom stay at 100.
void MoveCircleSide(Rect& b, int32_t handle, Point p)
{
    // Taken in 64 bits because the distance between two 32-bit sides may not fit in 32.
    const int64_t hw = (int64_t{b.right} - b.left) / 2;
    const int64_t hh = (int64_t{b.bottom} - b.top) / 2;
    switch (handle) {
    case 1:
        b.top = p.y;
        b.left = WrappedAdd(p.x, -hw);
        break;
    case 2:
        b.top = WrappedAdd(p.y, -hh);
        b.left = p.x;
        break;
    case 3:
        b.bottom = p.y;
        b.left = WrappedAdd(p.x, -hw);
        break;
    case 4:
        b.top = WrappedAdd(p.y, -hh);
        b.right = p.x;
        break;
    default: break;
    }
}

}  // namespace

void BeginResize(MapEditor& editor, Point pointerContent)
{
    MapWindowState& state = editor.State();
    const MapArea* area = editor.SelectedArea();
    if (area == nullptr)
        return;
    state.marksShown = false;
    // Stays 0 for a polygon, whose grabbed vertex is kept by index in activeVertex instead.
    state.drag.activeHandle = HandleNumberAt(*area, pointerContent, state.zoomPercent, state.handleHalfSize);
    state.drag.saved = *area;
    state.drag.activeVertex =
        area->shape == AreaShape::Poly
            ? HandleIndexAt(*area, pointerContent, state.zoomPercent, state.handleHalfSize)
            : -1;
    editor.History().BeginStep(kResizeStepName);
}

void ResizeAreaTo(MapEditor& editor, Point p)
{
    const MapWindowState& state = editor.State();
    const MapArea* area = editor.SelectedArea();
    if (area == nullptr)
        return;
    // Works on a copy, so the document receives the changed geometry whole, through SetGeometry.
    MapArea geometry = *area;
    if (area->shape == AreaShape::Rect)
        MoveRectCorner(geometry.bounds, state.drag.activeHandle, p);
    else if (area->shape == AreaShape::Circle)
        MoveCircleSide(geometry.bounds, state.drag.activeHandle, p);
    else if (area->shape == AreaShape::Poly && state.drag.activeVertex >= 0 &&
             state.drag.activeVertex < area->PointCount())
        geometry.points[size_t(state.drag.activeVertex)] = p;
    editor.Document().SetGeometry(size_t(state.selected), geometry);
}

void EndResize(MapEditor& editor)
{
    MapWindowState& state = editor.State();
    EditorHost& host = editor.Host();
    state.drag.activeVertex = -1;
    // Cursor and mouse are given back before the message below can appear.
    host.SetCursor(state.savedCursor);
    host.ReleaseMouse();
    // Measures the box of the area's view, not the stored bounds, which may be unordered after a
    // drag.
    if (state.selected >= 0 && IsTooSmall(editor.Views()[size_t(state.selected)].box)) {
        host.ShowMessage(kResizedAreaTooSmall, kAreaSizeErrorCaption, MessageIcon::Error, MessageButtons::Ok);
        // Put back exactly as it was, so the step changed nothing and leaves no trace.
        editor.Document().SetGeometry(size_t(state.selected), state.drag.saved);
        host.Invalidate(true);
    }
    state.dragMode = DragMode::None;
    // Closed last, so that a put-back falls inside the same step as the resize it cancels.
    editor.History().EndStep();
}
