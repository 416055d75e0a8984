/*
 * Routes mouse events into gestures on the map's areas. A press picks the gesture and dragMode
 * records it; moves with the button down feed it and the release finishes it, working mostly on
 * the picture point converted from the client point. With the button up and nothing being drawn, a
 * move runs the hover test, whose selected area is what the next press acts on. Presses, moves and
 * releases end in ShowReadout on most paths, which keeps the view panes in step.
 */
#include "editor/AreaHandles.h"
#include "editor/AreaMove.h"
#include "editor/AreaResize.h"
#include "editor/DrawingTools.h"
#include "editor/EditorHost.h"
#include "editor/HoverSelection.h"
#include "editor/MapEditor.h"
#include "editor/PictureView.h"

void MapEditor::MouseMove(Point client, bool leftDown)
{
    // TrackPointer has many early returns, so the readout is refreshed out here, whichever path
    // was taken.
    TrackPointer(client, leftDown);
    ShowReadout();
}

void MapEditor::TrackPointer(Point client, bool leftDown)
{
    MapWindowState& state = state_;
    state.lastMouse = client;
    state.pointerContent = ClientToContent(state, client);
    pointerInside_ = Rect{0, 0, state.clientWidth, state.clientHeight}.Contains(client);
    if (!HasPicture())
        return;
    const Point p = ClientToPicture(state, client);
    if (leftDown) {
        // A point off the picture leaves the gesture as it last was, and does not scroll the view
        // either.
        if (!IsInPicture(*picture_, p) || !state.HasSelection())
            return;
        if (state.dragMode == DragMode::Drawing && !leftPressTaken_)
            return;
        switch (state.dragMode) {
        case DragMode::Drawing: ExtendArea(*this, p); break;
        case DragMode::Moving: MoveAreaTo(*this, p); break;
        case DragMode::Resizing: ResizeAreaTo(*this, p); break;
        case DragMode::None: return;
        }
        host_.Invalidate(false);
        scroller_.AutoScroll(client);
        return;
    }
    // A polygon stays open between clicks, and hovering must not select another area meanwhile.
    if (state.dragMode == DragMode::Drawing)
        return;
    HoverHitTest(*this, p);
    host_.Invalidate(false);
}

void MapEditor::LeftButtonDown(Point client, bool ctrl)
{
    MapWindowState& state = state_;
    // Cleared first, so that a press dropped by any return below also has its drag and release
    // ignored while drawing.
    leftPressTaken_ = false;
    state.pointerContent = ClientToContent(state, client);
    if (!HasPicture())
        return;
    const Point p = ClientToPicture(state, client);
    const MapArea* area = SelectedArea();
    if (ctrl) {
        if (area != nullptr && state.dragMode != DragMode::Drawing) {
            ChooseOnPress(state.selected);
            host_.SetCursor(CursorKind::Moving);
            host_.CaptureMouse();
            BeginMove(*this, p);
            state.dragMode = DragMode::Moving;
            leftPressTaken_ = true;
        }
        return;
    }
    if (!Rect{0, 0, state.clientWidth, state.clientHeight}.Contains(client))
        return;
    // The order matters: an open drawing takes the press before any area can, and a handle is
    // tried before the area itself, or a press on it would start a move.
    leftPressTaken_ = true;
    if (state.dragMode == DragMode::Drawing && state.drawing) {
        host_.CaptureMouse();
        leftPressTaken_ = AddVertex(*this, p);
    } else if (area != nullptr &&
               IsOnHandle(*area, state.pointerContent, state.zoomPercent, state.handleHalfSize)) {
        ChooseOnPress(state.selected);
        host_.CaptureMouse();
        host_.SetCursor(CursorKind::Resizing);
        BeginResize(*this, state.pointerContent);
        state.dragMode = DragMode::Resizing;
    } else if (area != nullptr) {
        ChooseOnPress(state.selected);
        host_.CaptureMouse();
        host_.SetCursor(CursorKind::Moving);
        BeginMove(*this, p);
        state.dragMode = DragMode::Moving;
    } else {
        ChooseOnPress(-1);
        BeginArea(*this, p);
    }
    ShowReadout();
}

void MapEditor::MouseLeft()
{
    pointerInside_ = false;
    ShowReadout();
}

// Builds the whole readout afresh and tells the host only when it differs from the last one shown.
// The position is converted again from lastMouse, so zooming under a resting pointer updates it
// too.
void MapEditor::ShowReadout()
{
    ViewReadout readout;
    readout.zoom = ZoomText(state_.zoomPercent);
    const Point p = ClientToPicture(state_, state_.lastMouse);
    if (pointerInside_ && IsInPicture(*picture_, p))
        readout.position = PositionText(p);
    if (state_.dragMode == DragMode::Drawing && state_.drawing)
        readout.size = SizeText(AreaDrawnSoFar(*state_.drawing));
    else if (state_.dragMode == DragMode::Resizing && SelectedArea() != nullptr)
        readout.size = SizeText(*SelectedArea());
    if (shownReadout_ == readout)
        return;
    shownReadout_ = readout;
    host_.ShowReadout(readout);
}

void MapEditor::LeftButtonUp(Point client)
{
    MapWindowState& state = state_;
    if (!HasPicture() || !state.HasSelection())
        return;
    const Point p = ClientToPicture(state, client);
    switch (state.dragMode) {
    case DragMode::Drawing:
        if (leftPressTaken_) {
            // With 3 areas before the release, a count of 4 after it means the new area is index
            // 3; an unchanged count chooses nothing.
            const size_t countBefore = Map().Areas().size();
            ReleaseArea(*this, p);
            ChooseIfAdded(countBefore);
        }
        break;
    case DragMode::Moving: EndMove(*this); break;
    case DragMode::Resizing: EndResize(*this); break;
    case DragMode::None: break;
    }
    ShowReadout();
}

void MapEditor::LeftButtonDoubleClick(Point)
{
    if (state_.HasSelection())
        EditSelectedAreaProperties();
}

void MapEditor::RightButtonDown(Point client)
{
    // While drawing, the right button closes a polygon, leaves other shapes alone and opens no
    // popup.
    if (state_.dragMode == DragMode::Drawing) {
        if (state_.drawing && state_.drawing->area.shape == AreaShape::Poly) {
            const size_t countBefore = Map().Areas().size();
            ClosePolygon(*this);
            ChooseIfAdded(countBefore);
        }
        return;
    }
    // The popup's items act on the area it opened over; beside every area, on the map, as a left
    // press there drops the choice.
    ChooseOnPress(SelectedArea() != nullptr ? state_.selected : -1);
    host_.OpenPopupMenu(client);
}
