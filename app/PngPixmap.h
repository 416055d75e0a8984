#pragma once
// The program's own icons kept as PNG (the child windows' icons), read from its resources by Qt's
// built-in reader. Read through QPixmap or QIcon by file name, each picture would first have Qt
// load every image-format plugin installed and ask each whether it reads the file.

#include <QIcon>
#include <QPixmap>
#include <QString>

QPixmap PngPixmap(const QString& path);
QIcon PngIcon(const QString& path);
