// Picture files reaching the window: the Open Image File dialog, dropped files, and the word
// on a page's picture that cannot be shown.

#include <filesystem>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "dialogs/ImageFilePrompt.h"
#include "editor/MapEditor.h"
#include "editor/PicturePath.h"
#include "editor/PictureProblemReport.h"
#include "editor/qt/MapWindow.h"
#include "model/ImageMap.h"
#include "workspace/Workspace.h"

// The Map Properties dialog asks the same question, so both go through one prompt.
void MapWindow::OpenImageFile()
{
    if (!editor_)
        return;
    if (const std::optional<QString> path = AskForImageFile(this, FolderForDialogs(*Map())))
        if (editor_->LoadPicture(path->toStdString(), PictureSource::OpenCommand))
            Desk().FileOpened(*path);
}

void MapWindow::LoadDroppedFile(const QString& path)
{
    if (editor_ && editor_->LoadPicture(path.toStdString(), PictureSource::Drop))
        Desk().FileOpened(path);
}

bool MapWindow::LoadPictureFile(const QString& path)
{
    return editor_ && editor_->LoadPicture(path.toStdString(), PictureSource::OpenCommand);
}

void MapWindow::ReportInitialPicture()
{
    const PictureStatus& status = editor_->InitialFailure();
    std::string path = ResolvePicturePath(*Map());
    // A relative name that was found nowhere is told where the page would have it.
    const std::filesystem::path named(path);
    if (status && named.is_relative() && !Map()->htmlFile.empty())
        path = (std::filesystem::path(Map()->htmlFile).parent_path() / named).string();
    if (PictureProblemReport* report = PictureProblemReport::Active()) {
        report->Add(Map()->name, path, status);
        return;
    }
    // Queued: the window is still being made and is not on the screen yet.
    const std::string line = PictureProblemReport::Line(Map()->name, path, status);
    QMetaObject::invokeMethod(
        this,
        [this, line] {
            ShowMessage(line, MapEditor::kPictureFailedCaption, MessageIcon::Error, MessageButtons::Ok);
        },
        Qt::QueuedConnection);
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
