#pragma once
// A 1:1 copy of part of a bitmap onto a draw target, with the window background where the
// rectangle asked for reaches past the bitmap.

#include "image/DrawTarget.h"

class Bitmap;

// Copies width x height pixels from (sourceX, sourceY) of bitmap to (x, y) of target.
void DrawBitmap(DrawTarget& target, const Bitmap& bitmap, int x, int y, int width, int height, int sourceX,
                int sourceY);
