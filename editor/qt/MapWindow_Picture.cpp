// Picture files reaching the window: the Open Image File dialog and dropped files.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "app/Prompts.h"
#include "editor/MapEditor.h"
#include "editor/qt/MapWindow.h"

void MapWindow::OpenImageFile()
{
    if (!editor_)
        return;
    // BMP files are not offered but load when their name is typed in: the kind is told from
    // the file's content, never from its name.
    FileDialogRequest request;
    request.owner = this;
    request.title = QStringLiteral("Open Image File");
    request.filters = {{QStringLiteral("GIF File(*.gif)"), QStringLiteral("*.gif")},
                       {QStringLiteral("JPEG File(*.jpg)"), QStringLiteral("*.jpg")}};
    request.defaultExtension = QStringLiteral("gif");
    request.overwritePrompt = true;
    const std::optional<QString> path = CurrentPrompts().OpenFile(request);
    if (path)
        editor_->LoadPicture(path->toStdString(), PictureSource::OpenCommand);
}

void MapWindow::LoadDroppedFile(const QString& path)
{
    if (editor_)
        editor_->LoadPicture(path.toStdString(), PictureSource::Drop);
}

void MapWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

// Only the first file of a drop is taken; a drop without any file does nothing.
void MapWindow::dropEvent(QDropEvent* event)
{
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.isLocalFile())
            continue;
        event->acceptProposedAction();
        LoadDroppedFile(url.toLocalFile());
        return;
    }
}
