#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/TextCatalog.h"

namespace {

// The texts of the folders without Qt (the checker's findings, the core's messages) through the
// same translations as every other text.
std::string QtTranslated(const char* context, const char* english)
{
    return QCoreApplication::translate(context, english).toStdString();
}

}  // namespace

bool InstallTranslations(QCoreApplication& app, const QLocale& locale)
{
    // Owned by the application: a translator must live as long as anything may be translated.
    auto* ours = new QTranslator(&app);
    if (!ours->load(locale, QStringLiteral("zonewright"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete ours;
        return false;
    }
    QCoreApplication::installTranslator(ours);
    SetTextTranslator(&QtTranslated);
    // Qt's own texts (the buttons of message boxes, the file dialogs) where the system has them.
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}
