#include "workspace/WebBrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "workspace/DesktopAccess.h"
#include "workspace/DesktopEntry.h"

namespace {

struct Query {
    const char* program;
    QStringList arguments;
};

// In the order the desktop's choice is trusted: xdg-settings knows each desktop's own setting;
// the link handlers are what it falls back on.
QList<Query> BrowserQueries()
{
    return {
        {"xdg-settings", {QStringLiteral("get"), QStringLiteral("default-web-browser")}},
        {"xdg-mime",
         {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/https")}},
        {"xdg-mime",
         {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/http")}},
    };
}

// The first desktop-file id in a query's answer ("firefox-esr.desktop"), or empty.
QString EntryIdOf(const QString& answer)
{
    const QStringList words = answer.split(QRegularExpression(QStringLiteral("[\\s;]+")), Qt::SkipEmptyParts);
    for (const QString& word : words)
        if (word.endsWith(QLatin1String(".desktop")) && !word.contains(QLatin1Char('/')))
            return word;
    return {};
}

// An id names a file in one of the folders; a '-' in it may stand for a subfolder
// ("kde4-browser.desktop" is kde4/browser.desktop).
QString LocateEntry(const QString& id, const QStringList& folders)
{
    QStringList names{id};
    for (qsizetype dash = id.indexOf(QLatin1Char('-')); dash > 0;
         dash = id.indexOf(QLatin1Char('-'), dash + 1))
        names << id.left(dash) + QLatin1Char('/') + id.mid(dash + 1);
    for (const QString& folder : folders)
        for (const QString& name : names) {
            const QString path = QDir(folder).filePath(name);
            if (QFileInfo(path).isFile())
                return path;
        }
    return {};
}

}  // namespace

QStringList WebBrowserEntries(DesktopAccess& desktop)
{
    const QStringList folders = desktop.ApplicationFolders();
    QStringList entries;
    for (const Query& query : BrowserQueries()) {
        const QString id = EntryIdOf(desktop.Ask(QString::fromLatin1(query.program), query.arguments));
        if (id.isEmpty())
            continue;
        const QString path = LocateEntry(id, folders);
        if (!path.isEmpty() && !entries.contains(path))
            entries << path;
    }
    return entries;
}

bool OpenInWebBrowser(const QUrl& url, DesktopAccess& desktop)
{
    for (const QString& path : WebBrowserEntries(desktop)) {
        const std::optional<DesktopEntry> entry = ReadDesktopEntry(path);
        if (!entry || entry->hidden || !TryExecFound(*entry))
            continue;
        const QStringList command = CommandLineFor(entry->exec, url);
        if (!command.isEmpty() && desktop.Start(command))
            return true;
    }
    return desktop.OpenByAssociation(url);
}
