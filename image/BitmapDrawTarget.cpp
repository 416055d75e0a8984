/*
 * Draws into the target bitmap through a Canvas made for each call.
 */
#include "image/BitmapDrawTarget.h"

#include "platform/Canvas.h"

void BitmapDrawTarget::CopyPixels(const Bitmap& source, const Rect& sourceRect, Point destination)
{
    // Both rectangles have the same size, so nothing is scaled: 20 pixels placed at x 5 end at 25.
    Canvas(target_).CopyFrom(source, Point{sourceRect.left, sourceRect.top},
                             Rect{destination.x, destination.y, destination.x + sourceRect.Width(),
                                  destination.y + sourceRect.Height()});
}

void BitmapDrawTarget::FillBackground(const Rect& destination)
{
    Canvas(target_).FillRect(destination, Rgb{255, 255, 255}, MixMode::CopyPen);
}
