#include "app/HelpPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "app/StringTable.h"

QString HelpPagePath() {
    const QString file = StringTableText(STR_HELP_FILE);
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QStringList candidates{
        programDir.filePath(QStringLiteral("../share/zonewright/") + file),
        programDir.filePath(file),
    };
    for (const QString& candidate : candidates)
        if (QFileInfo::exists(candidate)) return QDir::cleanPath(candidate);
    return QDir::cleanPath(candidates.first());
}
