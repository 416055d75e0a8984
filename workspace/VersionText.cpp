/*
 * Turns comma-separated version numbers into the text shown to the user, reading each part
 * leniently so that a malformed one never fails.
 */
#include "workspace/VersionText.h"

#include <QStringList>
#include <array>

namespace {

// Reads a leading decimal number the way atoi does: blanks skipped, a sign, digits, then stop.
int LeadingNumber(const QString& part)
{
    const QString text = part.trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+')))
        ++end;
    // isDigit also accepts the digits of other scripts; the bound keeps to ASCII.
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128)
        ++end;
    bool ok = false;
    const int value = text.left(end).toInt(&ok);
    // A lone sign, no digits or a number too large for int gives 0; "20b" gives 20.
    return ok ? value : 0;
}

}  // namespace

QString FormatVersionText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    std::array<int, 4> numbers{};
    // Parts after the fourth are ignored, and missing ones keep their 0: "2,1" reads "2.1.00".
    for (qsizetype i = 0; i < qsizetype(numbers.size()) && i < parts.size(); ++i)
        numbers[size_t(i)] = LeadingNumber(parts[i]);
    return QStringLiteral("%1.%2.%3%4").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]).arg(numbers[3]);
}

QString GetProductVersionText()
{
    return FormatVersionText(QString::fromLatin1(kProductVersion));
}

QString GetFileVersionText()
{
    return FormatVersionText(QString::fromLatin1(kFileVersion));
}
