/*
 * Finds the help page by trying file names in order of language, each in two folders. HelpPagePath
 * feeds the program's folder and the desktop's languages to HelpPagePathFrom, which does the
 * search on its arguments alone.
 */
#include "app/HelpPage.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "workspace/StringTable.h"

// "de-DE", "de", "fr-CA" -> "de", "fr": the help pages are one a language, not one a country.
QStringList HelpPageLanguages()
{
    QStringList languages;
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QString language =
            name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        // Country variants collapse to their first place: "de-DE", "de", "en-US" give "de", "en".
        if (!language.isEmpty() && !languages.contains(language))
            languages << language;
    }
    return languages;
}

QString HelpPagePath()
{
    return HelpPagePathFrom(QCoreApplication::applicationDirPath(), HelpPageLanguages());
}

QString HelpPagePathFrom(const QString& programDir, const QStringList& languages)
{
    const QString file = StringTableText(STR_HELP_FILE);
    // Used only to split the name, so that "_de" can go before the suffix.
    const QFileInfo english(file);
    QStringList names;
    for (const QString& language : languages)
        // Only a plain language code names a file: nothing from the environment reaches a path.
        if (!language.isEmpty() && language.size() <= 3 &&
            std::all_of(language.begin(), language.end(), [](QChar c) { return c >= 'a' && c <= 'z'; }))
            names << english.completeBaseName() + QLatin1Char('_') + language + QLatin1Char('.') +
                         english.suffix();
    names << file;
    const QDir dir(programDir);
    const QStringList folders{dir.filePath(QStringLiteral("../share/zonewright")), dir.path()};
    // Language outranks folder: a German page beside the program wins over an installed English
    // one.
    for (const QString& name : names)
        for (const QString& folder : folders) {
            const QString candidate = QDir(folder).filePath(name);
            if (QFileInfo::exists(candidate))
                return QDir::cleanPath(candidate);
        }
    // Returned without a check that it exists, so the path is never empty but may name no file.
    return QDir::cleanPath(QDir(folders.first()).filePath(file));
}
