#pragma once
// A rectangle of a Bitmap as a QImage for painting 1:1.
//
// Where Qt has the bitmap's own pixel format (1-bit and 8-bit indexed, 16-bit 5-5-5 and
// 5-6-5) the image wraps the bitmap's rows without copying; it is then valid only while the
// bitmap lives unchanged, so it is made for one paint and dropped. Other formats are converted,
// only for the rectangle asked for: 24-bit blue-green-red too, which Qt has but paints several
// times slower than a copy with red and blue swapped costs.

#include <QImage>
#include <QRect>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

struct BitmapImage {
    // Holds the pixels of the rectangle, within `source`.
    QImage image;
    // The part of image showing the rectangle asked for (cut to the bitmap); empty when
    // nothing of it lies on the bitmap.
    QRect source;
    // Whether image reads the bitmap's own memory.
    bool wrapsBitmap = false;

    // Draw with painter.drawImage(destination, view.image, view.source).
    static BitmapImage Of(const Bitmap& bitmap, const Rect& rect);
};
