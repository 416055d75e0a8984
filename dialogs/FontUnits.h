#pragma once
// Sizes given in font units: a horizontal unit is a quarter of the font's average letter
// width, a vertical one an eighth of its height, so a box laid out in them keeps its
// proportions to its text whatever font the desktop uses.

#include <QSize>

class QFont;

QSize FontUnitsToPixels(const QFont& font, int width, int height);
