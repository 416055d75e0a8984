#include "editor/AreaHandles.h"
#include "editor/AreaMove.h"
#include "editor/AreaResize.h"
#include "editor/DrawingTools.h"
#include "editor/EditorHost.h"
#include "editor/HoverSelection.h"
#include "editor/MapEditor.h"
#include "editor/PictureView.h"
#include "model/ImageMap.h"

void MapEditor::MouseMove(Point client, bool leftDown)
{
    MapWindowState& state = map_.editor;
    state.lastMouse = client;
    if (!HasPicture())
        return;
    const Point p = ClientToPicture(state, client);
    MapArea* area = state.selectedArea;
    if (leftDown) {
        if (!IsInPicture(map_, p) || area == nullptr)
            return;
        if (state.dragMode == DragMode::Drawing && !leftPressTaken_)
            return;
        switch (state.dragMode) {
        case DragMode::Drawing: ExtendArea(map_, p); break;
        case DragMode::Moving: MoveAreaTo(*area, p); break;
        case DragMode::Resizing: ResizeAreaTo(*area, p); break;
        case DragMode::None: return;
        }
        host_.Invalidate(false);
        scroller_.AutoScroll(client);
        return;
    }
    if (state.dragMode == DragMode::Drawing)
        return;
    HoverHitTest(map_, p);
    host_.Invalidate(false);
}

void MapEditor::LeftButtonDown(Point client, bool ctrl)
{
    MapWindowState& state = map_.editor;
    leftPressTaken_ = false;
    if (!HasPicture())
        return;
    const Point p = ClientToPicture(state, client);
    MapArea* area = state.selectedArea;
    if (ctrl) {
        if (area != nullptr && state.dragMode != DragMode::Drawing) {
            host_.SetCursor(CursorKind::Moving);
            host_.CaptureMouse();
            BeginMove(*area, p, std::nullopt);
            state.dragMode = DragMode::Moving;
            leftPressTaken_ = true;
        }
        return;
    }
    if (!Rect{0, 0, state.clientWidth, state.clientHeight}.Contains(client))
        return;
    leftPressTaken_ = true;
    if (area != nullptr && state.dragMode == DragMode::Drawing) {
        host_.CaptureMouse();
        leftPressTaken_ = AddVertex(map_, host_, p);
    } else if (area != nullptr && IsOnHandle(*area, p, false)) {
        host_.CaptureMouse();
        host_.SetCursor(CursorKind::Resizing);
        BeginResize(*area, p);
        state.dragMode = DragMode::Resizing;
    } else if (area != nullptr) {
        host_.CaptureMouse();
        host_.SetCursor(CursorKind::Moving);
        BeginMove(*area, p, map_.imageBounds);
        state.dragMode = DragMode::Moving;
    } else {
        BeginArea(map_, host_, p);
    }
}

void MapEditor::LeftButtonUp(Point client)
{
    MapWindowState& state = map_.editor;
    if (!HasPicture() || state.selectedArea == nullptr)
        return;
    const Point p = ClientToPicture(state, client);
    switch (state.dragMode) {
    case DragMode::Drawing:
        if (leftPressTaken_)
            ReleaseArea(map_, host_, p);
        break;
    case DragMode::Moving: EndMove(map_, host_, *state.selectedArea); break;
    case DragMode::Resizing: EndResize(map_, host_, *state.selectedArea); break;
    case DragMode::None: break;
    }
}

void MapEditor::LeftButtonDoubleClick(Point)
{
    if (map_.editor.selectedArea != nullptr)
        host_.OpenAreaProperties(*map_.editor.selectedArea);
}

void MapEditor::RightButtonDown(Point client)
{
    const MapWindowState& state = map_.editor;
    if (state.dragMode == DragMode::Drawing) {
        if (state.selectedArea != nullptr && state.selectedArea->shape == AreaShape::Poly)
            ClosePolygon(map_, host_);
        return;
    }
    host_.OpenPopupMenu(client);
}
