/*
 * Asks Qt's installed translators for a text, keyed by its English.
 */
#include "editor/qt/CoreTexts.h"

#include <QCoreApplication>

QString CoreText(const std::string& english)
{
    return QCoreApplication::translate("CoreTexts", english.c_str());
}
