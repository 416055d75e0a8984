#include "dialogs/DialogUnits.h"

#include <QFontMetrics>

namespace {

// The average is taken over the letters, as the dialog units were first defined.
double AverageLetterWidth(const QFontMetrics& metrics)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return metrics.horizontalAdvance(letters) / double(letters.size());
}

}  // namespace

QSize DialogUnitsToPixels(const QFont& font, int width, int height)
{
    const QFontMetrics metrics(font);
    return QSize(int(width * AverageLetterWidth(metrics) / 4.0 + 0.5), (height * metrics.height() + 4) / 8);
}
