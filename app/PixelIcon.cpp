#include "app/PixelIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

QIcon PixelIcon(const QString& path, QSize size)
{
    const QResource resource(path);
    const QByteArray bytes = resource.isValid() ? resource.uncompressedData() : QByteArray();
    if (size.isEmpty() || bytes.size() != qsizetype(size.width()) * size.height() * 4)
        return {};
    // The image only borrows the bytes; the pixmap made from it holds its own copy.
    const QImage image(reinterpret_cast<const uchar*>(bytes.constData()), size.width(), size.height(),
                       size.width() * 4, QImage::Format_RGBA8888);
    return QIcon(QPixmap::fromImage(image));
}
