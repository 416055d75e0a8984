#pragma once
// The working state of one map window, owned by its editor: scrolling, the drag under way,
// the selection and its decoration, the area being drawn and the tool. None of it belongs to
// the map: the map's areas are values in its document, and this state names them by index.

#include <array>
#include <cstdint>
#include <optional>

#include "editor/AreaHandles.h"
#include "editor/CursorKind.h"
#include "editor/DragMode.h"
#include "model/AreaShape.h"
#include "model/MapArea.h"
#include "platform/Geometry.h"
#include "platform/Region.h"

// The new area while it is drawn: it joins the map's list only once it is finished and large
// enough, so until then it is the window's alone.
struct DrawnArea {
    MapArea area;  // shape, bounds and link attributes; the vertices are in vertices until it is finished
    // A polygon's vertices: the first pointCount are placed, the one after them floats with the
    // pointer. The last slot belongs to the floating vertex, so one fewer can be placed.
    std::array<Point, MapArea::MaxPoints> vertices{};
    int32_t pointCount = 0;
    std::optional<Region> region;  // the outline shown; none until the first extension
    int32_t rubberLine = 1;        // the polygon's first edge is still drawn as a line
    int32_t frameWidth = 1;        // the border size when the drawing began
};

// What a move or resize of the selected area carries from one step to the next.
struct DragState {
    Point anchor;               // pointer position at the previous step of a move
    int32_t activeHandle = 0;   // Rect or Circle handle being dragged (1 to 4), 0 for none
    int32_t activeVertex = -1;  // polygon vertex being dragged, -1 for none
    MapArea saved;              // the geometry when the move or resize began
};

struct MapWindowState {
    // Cursor current when the window was made; set back at the end of every drag.
    CursorKind savedCursor = CursorKind::Arrow;

    // The view's zoom in percent (ZoomScale): 100 shows one picture pixel per screen pixel.
    // Screen pixels are the device's own: on a dense screen (two device pixels per point) the
    // client, the pointer and every position below are counted in device pixels.
    int32_t zoomPercent = 100;
    // Half-size of a handle's mark and grab area in screen pixels: larger on a dense screen, so
    // that a handle keeps its size to the eye (HandleHalfSizeFor).
    int32_t handleHalfSize = kHandleHalfSize;
    // Device pixels per point, rounded (1 on an ordinary screen): the hatch of the selected area
    // is drawn that many times larger, so that it keeps its spacing to the eye.
    int32_t markScale = 1;

    // Scroll positions are the content column/row (the zoomed picture's; the picture's own at
    // 100 %) shown at the client's left/top edge, and the amounts added to a client mouse
    // position to reach content coordinates.
    int32_t hScrollPos = 0;
    int32_t hScrollMax = 0;  // content width at the last size change, 0 after a reset
    int32_t vScrollPos = 0;
    int32_t vScrollMax = 0;   // content height at the last size change, 0 after a reset
    int32_t clientWidth = 0;  // from the last size change
    int32_t clientHeight = 0;

    DragMode dragMode = DragMode::None;

    // Index in the map's list of the hovered area, or of the one being moved or resized; -1 for
    // none. While drawing, the new area in `drawing` is the selection instead.
    int32_t selected = -1;
    // The selected area shows its decoration (handle marks, hatch, inversion).
    bool marksShown = false;
    // Index of the chosen area, the area list's row, -1 for none: a selection of its own that
    // the pointer does not move. It shows the same decoration as the hovered area, and the keys,
    // the list's buttons, the popup and Area Properties act on it before the hovered one.
    int32_t chosen = -1;
    std::optional<DrawnArea> drawing;
    DragState drag;

    // Shape of the next new area (rectangle, circle or polygon); set from the program's
    // current tool when the window is made.
    AreaShape tool = AreaShape::Rect;

    // Last pointer position seen in a mouse move, in client coordinates: where a paste lands.
    Point lastMouse;
    // The same position in content coordinates (client plus scroll), taken at every mouse
    // event: handles are hit on screen, where they keep their size at every zoom.
    Point pointerContent;

    // Something is selected: the area being drawn, or an area of the list.
    bool HasSelection() const { return dragMode == DragMode::Drawing ? drawing.has_value() : selected >= 0; }
    // Something the keys and commands can act on: the selection, or a chosen area.
    bool HasTarget() const { return HasSelection() || (dragMode != DragMode::Drawing && chosen >= 0); }
};
