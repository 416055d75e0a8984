#include "dialogs/FontUnits.h"

#include <QFontMetrics>

namespace {

// The average is taken over the letters of the alphabet, upper and lower case: the width of
// running text rather than of the widest or the narrowest glyph.
double AverageLetterWidth(const QFontMetrics& metrics)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return metrics.horizontalAdvance(letters) / double(letters.size());
}

}  // namespace

QSize FontUnitsToPixels(const QFont& font, int width, int height)
{
    const QFontMetrics metrics(font);
    return QSize(int(width * AverageLetterWidth(metrics) / 4.0 + 0.5), (height * metrics.height() + 4) / 8);
}
