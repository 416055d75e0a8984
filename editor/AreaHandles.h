#pragma once
// The handles of an area: the points a press grabs to resize it and where its selection marks
// are drawn. Rectangle: its four corners; circle: the middles of the four sides of its
// bounding square; polygon: its vertices; other shapes have none.

#include <cstdint>

#include "platform/Geometry.h"

struct MapArea;

// Number of handles, in the order they are tested and marked.
int HandleCount(const MapArea& area);
// Handle i of that order (0-based).
Point HandlePoint(const MapArea& area, int index);
// The number a resize records for handle i of a rectangle or circle (1 to 4); 0 for other
// shapes, whose handles are known by their index.
int32_t HandleNumber(const MapArea& area, int index);

// Index of the first handle, in handle order, whose grab area holds p; -1 for none.
int HandleIndexAt(const MapArea& area, Point p);

// True when p lies on one of the area's handles: inside the ellipse inscribed in the square
// of markSize around it. Stops at the first hit in handle order. With record, activeHandle is
// set to 0 first and then to the number of the handle hit.
bool IsOnHandle(MapArea& area, Point p, bool record);
