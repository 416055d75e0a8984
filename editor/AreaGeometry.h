#pragma once
// Small geometry steps shared by the move, resize, size check and paste of areas.

#include <cstdint>

#include "platform/Geometry.h"

struct MapArea;

// a + b wrapped into 32 bits. A page may give any 32-bit coordinate, so sums that could leave
// the range wrap (as the page reader's do) instead of overflowing.
int32_t WrappedAdd(int32_t a, int64_t b);

// Shifts the stored geometry (bounds, or the vertices).
void OffsetGeometry(MapArea& area, int64_t dx, int64_t dy);

// box within limit, edges included.
bool LiesInside(const Rect& box, const Rect& limit);
