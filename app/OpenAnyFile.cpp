#include "app/OpenAnyFile.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "app/RecentFiles.h"
#include "image/ImageFileKind.h"
#include "workspace/MapChild.h"
#include "workspace/Workspace.h"

void OpenAnyFile(Workspace& workspace, const QString& path, QWidget* owner)
{
    // Only a file that opened goes into Recent Files: a page notes itself once read, by the path its
    // windows know it by (a link's target), a picture here once it has loaded.
    if (DetectImageFileKind(path.toStdString()) == ImageFileKind::None) {
        workspace.OpenPage(path, owner);
    } else if (MapChild* window = workspace.OpenMapWindow(nullptr, owner)) {
        if (window->LoadPictureFile(path))
            NoteRecentFile(path);
    }
}

void OpenFilesLater(Workspace& workspace, const QStringList& paths, QWidget* owner)
{
    if (paths.isEmpty())
        return;
    // After the frame is shown, so that a question or a message about one of them has the frame
    // under it.
    QPointer<QWidget> frame(owner);
    QTimer::singleShot(0, owner, [&workspace, paths, frame] {
        for (const QString& path : paths) {
            if (!frame)
                return;
            OpenAnyFile(workspace, QFileInfo(path).absoluteFilePath(), frame);
        }
    });
}
