#include "editor/qt/PainterDrawTarget.h"

#include <QImage>
#include <QPainter>

#include "platform/Bitmap.h"

namespace {

// Stopgap until the raster layer's Qt conversion is in: one colour lookup per visible pixel.
QImage VisiblePart(const Bitmap& source, const Rect& sourceRect)
{
    QImage image(sourceRect.Width(), sourceRect.Height(), QImage::Format_RGB32);
    for (int y = 0; y < sourceRect.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < sourceRect.Width(); ++x) {
            const Rgb colour = source.ColorAt(sourceRect.left + x, sourceRect.top + y);
            line[x] = qRgb(colour.red, colour.green, colour.blue);
        }
    }
    return image;
}

}  // namespace

void PainterDrawTarget::CopyPixels(const Bitmap& source, const Rect& sourceRect, Point destination)
{
    if (sourceRect.IsEmpty())
        return;
    painter_.drawImage(QPoint(destination.x, destination.y), VisiblePart(source, sourceRect));
}

void PainterDrawTarget::FillBackground(const Rect& destination)
{
    if (destination.IsEmpty())
        return;
    painter_.fillRect(QRect(destination.left, destination.top, destination.Width(),
                            destination.Height()),
                      Qt::white);
}
