#include "PictureFiles.h"

#include <QImage>

bool WriteBmp(const QString& path, int width, int height, const ColourRecipe& recipe)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, recipe(x, y));
    return image.save(path, "BMP");
}

QColor GradientPixel(int x, int y)
{
    // Never pure white, so the window's white background is told apart from the picture.
    return QColor((x * 3) % 250, (y * 5) % 250, (x + y) % 250);
}
