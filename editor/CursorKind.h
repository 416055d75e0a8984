#pragma once
// The cursors the editing logic asks its window for. The window maps each kind onto a real
// cursor; the logic never holds a platform cursor itself.

#include <cstdint>

enum class CursorKind : int32_t {
    Arrow = 0,     // the window's own class cursor
    Drawing = 1,   // "inscurs": a new area is being drawn
    Moving = 2,    // "move4way": an area is being moved
    Resizing = 3,  // "mehcurs": an area is being resized
};
