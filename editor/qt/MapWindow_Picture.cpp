// Picture files reaching the window: the Open Image File dialog and dropped files.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "dialogs/ImageFilePrompt.h"
#include "editor/MapEditor.h"
#include "editor/qt/MapWindow.h"

// The Map Properties dialog asks the same question, so both go through one prompt.
void MapWindow::OpenImageFile()
{
    if (!editor_)
        return;
    if (const std::optional<QString> path = AskForImageFile(this))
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
