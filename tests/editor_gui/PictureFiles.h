#pragma once
// Picture files written by the tests into their own temporary folder.

#include <QColor>
#include <QString>
#include <functional>

using ColourRecipe = std::function<QColor(int x, int y)>;

// A 24-bit BMP file of the given size at path; false when it cannot be written.
bool WriteBmp(const QString& path, int width, int height, const ColourRecipe& recipe);

// Distinct colours everywhere, so a pixel copied from the wrong place shows.
QColor GradientPixel(int x, int y);
