#pragma once
// Opening a file the user named outside the File menus (Recent Files, the command line, a file
// manager's "Open With"): a picture becomes a new map over it, anything else is read as a page.

#include <QString>
#include <QStringList>

class QWidget;
class Workspace;

// Opens path by its kind: a picture in a new map window as "New" and then "Open Image File..."
// would make it, a page as "Open Html File" opens it (a file that cannot be read is reported
// there, naming it). Notes it in Recent Files when it opened.
void OpenAnyFile(Workspace& workspace, const QString& path, QWidget* owner);

// The files the program was started with, one after another in the order given.
void OpenFilesLater(Workspace& workspace, const QStringList& paths, QWidget* owner);
