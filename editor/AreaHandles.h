#pragma once
// The handles of an area: the points a press grabs to resize it and where its selection marks
// are drawn. Rectangle: its four corners; circle: the middles of the four sides of its
// bounding square; polygon: its vertices; other shapes have none.

#include <cstdint>

#include "platform/Geometry.h"

struct MapArea;

// Half-size of one handle: of its mark and of the circle a press must land in.
inline constexpr int32_t kHandleHalfSize = 5;

// Number of handles, in the order they are tested and marked.
int HandleCount(const MapArea& area);
// Handle i of that order (0-based).
Point HandlePoint(const MapArea& area, int index);
// The number a resize records for handle i of a rectangle or circle (1 to 4); 0 for other
// shapes, whose handles are known by their index.
int32_t HandleNumber(const MapArea& area, int index);

// The half-size of a handle on a screen of ratio device pixels per screen point, so that a
// handle looks as large on a dense screen as on a plain one; never below kHandleHalfSize.
int32_t HandleHalfSizeFor(double ratio);
// How many times larger the selected area's hatch is drawn on such a screen: the ratio rounded,
// 1 on a plain one.
int32_t MarkScaleFor(double ratio);

// The hit tests are made on screen, so that a handle keeps its size at every zoom: p is the
// pointer in content coordinates of a view zoomed to percent (ZoomScale), which are picture
// coordinates at 100 %, and each handle is taken to where that view shows it. halfSize is the
// handle's half-size in those screen pixels.

// Index of the first handle, in handle order, whose grab area holds p; -1 for none.
int HandleIndexAt(const MapArea& area, Point p, int32_t percent = 100, int32_t halfSize = kHandleHalfSize);

// True when p lies on one of the area's handles: inside the ellipse inscribed in the square
// of halfSize around it. Stops at the first hit in handle order.
bool IsOnHandle(const MapArea& area, Point p, int32_t percent = 100, int32_t halfSize = kHandleHalfSize);
// The number (HandleNumber) of the handle p lies on; 0 for none.
int32_t HandleNumberAt(const MapArea& area, Point p, int32_t percent = 100,
                       int32_t halfSize = kHandleHalfSize);
