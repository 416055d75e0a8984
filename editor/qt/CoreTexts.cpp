#include "editor/qt/CoreTexts.h"

#include <QCoreApplication>

namespace {

// The core's fixed texts, listed for the translators (lupdate reads them here).
[[maybe_unused]] constexpr const char* kTexts[] = {
    QT_TRANSLATE_NOOP("CoreTexts", "Use Right Mouse Button To End Polygon"),
    QT_TRANSLATE_NOOP("CoreTexts", "Polygon Is Full (50 Points), Use Right Mouse Button To End Polygon"),
    QT_TRANSLATE_NOOP("CoreTexts", "Area Size Error"),
    QT_TRANSLATE_NOOP("CoreTexts", "Area is smaller than minimum configured size, Discarding."),
    QT_TRANSLATE_NOOP("CoreTexts", "Area is smaller than minimum configured size"),
    QT_TRANSLATE_NOOP("CoreTexts", "Changing the image will remove your selection areas. Continue?"),
    QT_TRANSLATE_NOOP("CoreTexts", "Zonewright Information"),
};

}  // namespace

QString CoreText(const std::string& english)
{
    return QCoreApplication::translate("CoreTexts", english.c_str());
}
