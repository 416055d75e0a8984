#pragma once
// Hover selection: the area under the pointer becomes the window's selected area and shows
// its decoration. The selected area is tested first, so it keeps the selection wherever it
// overlaps others; otherwise the area earliest in the list wins. A handle counts as part of
// its area.

#include "platform/Geometry.h"

struct ImageMap;
struct MapArea;

// p inside the region, or on a handle. An area whose region does not hold p loses its
// decoration on the way.
bool HitsArea(MapArea& area, Point p);

// Sets the map's selectedArea (none when nothing is hit) and shows the hit area's marks.
void HoverHitTest(ImageMap& map, Point p);
