#pragma once
// The "Recent Files" of the File menus: the pages and pictures the user opened last (kept by
// RecentFilesStore), and opening one of them again.

#include <QString>
#include <QStringList>

class QWidget;
class Workspace;

// A page or picture the user opened: first in the list from now on. Kept as an absolute path.
void NoteRecentFile(const QString& path);
// The list, newest first.
QStringList RecentFilePaths();
// Opens entry index (0 the newest) as it was opened: a picture in a new map window, a page as
// "Open Html File" opens it. An entry whose file is gone opens nothing.
void OpenRecentFile(Workspace& workspace, int index, QWidget* owner);
// Drops the entries whose files no longer exist.
void RemoveMissingRecentFiles();
