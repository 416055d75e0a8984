#pragma once
// The working state of one map window, kept inside the window's ImageMap as its `editor`
// member. ImageMap embeds this record, so this header must not include ImageMap.h; the
// area pointers only need the forward declaration.

#include <cstdint>

#include "editor/CursorKind.h"
#include "editor/DragMode.h"
#include "model/AreaShape.h"
#include "platform/Geometry.h"

struct MapArea;

struct MapWindowState {
    // Cursor current when the window was made; set back at the end of every drag.
    CursorKind savedCursor = CursorKind::Arrow;

    // Scroll positions are the picture column/row shown at the client's left/top edge, and
    // the amounts added to a client mouse position to reach picture coordinates.
    int32_t hScrollPos = 0;
    int32_t hScrollMax = 0;   // picture width at the last size change, 0 after a reset
    int32_t vScrollPos = 0;
    int32_t vScrollMax = 0;   // picture height at the last size change, 0 after a reset
    int32_t clientWidth = 0;  // from the last size change
    int32_t clientHeight = 0;

    // Every area's outline still has to be drawn into the picture; the next paint does it.
    bool overlayPending = false;

    DragMode dragMode = DragMode::None;

    // The hovered area, or the one being drawn, moved or resized. While drawing it is the new
    // area, which is not yet in the map's list and belongs to the window.
    MapArea* selectedArea = nullptr;

    // Shape of the next new area (rectangle, circle or polygon); set from the program's
    // current tool when the window is made.
    AreaShape tool = AreaShape::Rect;

    // Last pointer position seen in a mouse move, in client coordinates: where a paste lands.
    Point lastMouse;
};
