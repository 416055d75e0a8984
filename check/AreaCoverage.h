#pragma once
// Whether an area can ever be clicked: a browser gives a click to the first area holding the point,
// so an area every pixel of which earlier areas hold is never clicked. Exact to the pixel, over
// the rows of clip only (the picture: nothing outside it can be clicked anyway).

#include <vector>

#include "platform/Geometry.h"
#include "platform/Region.h"

// True when area has pixels inside clip and every one of them lies in one of earlier.
bool CoveredByEarlier(const Region& area, const std::vector<const Region*>& earlier, const Rect& clip);
