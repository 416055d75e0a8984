#include "app/HelpPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "workspace/StringTable.h"

QString HelpPagePath()
{
    return HelpPagePathFrom(QCoreApplication::applicationDirPath());
}

QString HelpPagePathFrom(const QString& programDir)
{
    const QString file = StringTableText(STR_HELP_FILE);
    const QDir dir(programDir);
    const QStringList candidates{
        dir.filePath(QStringLiteral("../share/zonewright/") + file),
        dir.filePath(file),
    };
    for (const QString& candidate : candidates)
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    return QDir::cleanPath(candidates.first());
}
