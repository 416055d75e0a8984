#pragma once
// The surface a picture is copied onto when painting: a window (the Qt side implements this
// with its Bitmap-to-QImage conversion), or another Bitmap (BitmapDrawTarget).

#include "platform/Geometry.h"

class Bitmap;

class DrawTarget {
public:
    virtual ~DrawTarget() = default;

    // Copies the pixels of sourceRect (always inside the source bitmap) 1:1 so that its
    // top-left corner lands on destination.
    virtual void CopyPixels(const Bitmap& source, const Rect& sourceRect, Point destination) = 0;

    // Paints the window background (white) over a destination rectangle that the picture
    // does not cover.
    virtual void FillBackground(const Rect& destination) = 0;
};
