#include "app/RecentFiles.h"

#include <QDir>
#include <QFileInfo>

#include "app/RecentFilesStore.h"
#include "image/ImageFileKind.h"
#include "workspace/MapChild.h"
#include "workspace/Workspace.h"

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
    const QString path = paths.at(index);
    if (DetectImageFileKind(path.toStdString()) == ImageFileKind::None) {
        workspace.OpenPage(path, owner);
    } else if (MapChild* window = workspace.OpenMapWindow(nullptr, owner)) {
        // A new map with the picture, as New Map and then Open Image File would make it.
        window->LoadPictureFile(path);
    }
    NoteRecentFile(path);
}

void RemoveMissingRecentFiles()
{
    RecentFileList list = LoadRecentFiles();
    for (const std::string& path : std::vector<std::string>(list.Paths()))
        if (!QFileInfo(QString::fromStdString(path)).isFile())
            list.Remove(path);
    SaveRecentFiles(list);
}
