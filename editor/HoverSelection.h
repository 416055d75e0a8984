#pragma once
// Hover selection: the area under the pointer becomes the window's selected area and shows
// its decoration. The chosen area is tested first, then the selected one, so each keeps the
// selection wherever it overlaps others; otherwise the area earliest in the list wins. A
// handle counts as part of its area.

#include <cstddef>

#include "platform/Geometry.h"

class MapEditor;

// p inside the region of area index, or on one of its handles.
bool HitsArea(const MapEditor& editor, size_t index, Point p);

// Sets the selection (none when nothing is hit) and shows the hit area's decoration.
void HoverHitTest(MapEditor& editor, Point p);
