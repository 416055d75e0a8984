#pragma once
// The zoomed picture's pixels for a view: each pixel of the scratch bitmap takes the value of
// the picture pixel it shows (nearest neighbour), so that a zoomed-in pixel is a sharp square
// and the overlay's raster operations work on the picture's own pixel values at every zoom.

#include <cstdint>

#include "platform/Geometry.h"

class Bitmap;

// Fills scratch (same depth as picture) with the content rectangle of the picture zoomed to
// percent whose top-left corner is contentOrigin. The rectangle lies inside the content.
void CopyZoomed(Bitmap& scratch, const Bitmap& picture, Point contentOrigin, int32_t percent);
