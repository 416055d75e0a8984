/*
 * Works on the stored list directly: a change loads it, alters it and saves it back, and nothing
 * is cached here. An index given to OpenRecentFile therefore counts in the list as stored at that
 * moment, not in one a menu read earlier.
 */
#include "app/RecentFiles.h"

#include <QDir>
#include <QFileInfo>

#include "app/OpenAnyFile.h"
#include "app/RecentFilesStore.h"

void NoteRecentFile(const QString& path)
{
    if (path.isEmpty())
        return;
    RecentFileList list = LoadRecentFiles();
    list.Add(QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toStdString());
    SaveRecentFiles(list);
}

QStringList RecentFilePaths()
{
    QStringList paths;
    const RecentFileList list = LoadRecentFiles();
    for (const std::string& path : list.Paths())
        paths << QString::fromStdString(path);
    return paths;
}

void OpenRecentFile(Workspace& workspace, int index, QWidget* owner)
{
    const QStringList paths = RecentFilePaths();
    if (index < 0 || index >= paths.size() || !QFileInfo(paths.at(index)).isFile())
        return;
    OpenAnyFile(workspace, paths.at(index), owner);
}

void RemoveMissingRecentFiles()
{
    RecentFileList list = LoadRecentFiles();
    // Walks a copy, since Remove changes the list during the loop.
    for (const std::string& path : std::vector<std::string>(list.Paths()))
        if (!QFileInfo(QString::fromStdString(path)).isFile())
            list.Remove(path);
    SaveRecentFiles(list);
}
