#include "app/PngPixmap.h"

#include <QImageReader>

QPixmap PngPixmap(const QString& path)
{
    QImageReader reader(path, "png");
    // With the format given and detection off, the reader takes its built-in PNG handler at once.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon PngIcon(const QString& path)
{
    return QIcon(PngPixmap(path));
}
