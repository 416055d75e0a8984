#pragma once
// The toolbar's images and the window icon, kept in the resources as plain RGBA bytes beside their
// PNG files (the build writes them from the PNG files with res/RawIcon.cpp). Wrapping the bytes
// costs next to nothing, where decoding fifteen PNG files took about 2 % of a start-up to the
// shown frame.

#include <QIcon>
#include <QSize>
#include <QString>

// The icon of `size` pixels whose rows, top to bottom, are in the resource at `path`; a null icon
// when there is no such resource or its length is not that of the size.
QIcon PixelIcon(const QString& path, QSize size);
