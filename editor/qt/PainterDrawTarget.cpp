/*
 * Puts bitmap pixels and white filler on a borrowed QPainter, in the coordinates of that painter's
 * current transform.
 */
#include "editor/qt/PainterDrawTarget.h"

#include <QPainter>

#include "platform/qt/BitmapImage.h"

void PainterDrawTarget::CopyPixels(const Bitmap& source, const Rect& sourceRect, Point destination)
{
    // Only the visible rectangle is converted (or wrapped), never the whole picture.
    const BitmapImage view = BitmapImage::Of(source, sourceRect);
    // Qt takes a source size of zero as everything up to the image's far corner, so an empty
    // rectangle must not reach drawImage.
    if (view.source.isEmpty())
        return;
    painter_.drawImage(QPoint(destination.x, destination.y), view.image, view.source);
}

void PainterDrawTarget::FillBackground(const Rect& destination)
{
    if (destination.IsEmpty())
        return;
    painter_.fillRect(QRect(destination.left, destination.top, destination.Width(), destination.Height()),
                      Qt::white);
}
