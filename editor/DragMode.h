#pragma once
// Which mouse drag a map window has under way. At most one at a time; the values are the
// ones the window's state has always carried, so they stay fixed.

#include <cstdint>

enum class DragMode : int32_t {
    None = 0,
    Drawing = 1,  // a new area is being drawn (for a polygon: from the first click to the close)
    Moving = 2,
    Resizing = 3,
};
