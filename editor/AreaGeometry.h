#pragma once
// Small geometry steps shared by the move, resize, size check and paste of areas.

#include <cstdint>

#include "platform/Geometry.h"

struct MapArea;

// Shifts the stored geometry (bounds, or the placed vertices); the region is left alone.
void OffsetGeometry(MapArea& area, int32_t dx, int32_t dy);

// regionBox = the region's box, all zero without a region. Answers it.
const Rect& RefreshRegionBox(MapArea& area);

// box within limit, edges included.
bool LiesInside(const Rect& box, const Rect& limit);
