// What the editing logic asks of its window.

#include <QMetaObject>
#include <QPointer>
#include <QScrollBar>

#include "dialogs/AreaPopupMenu.h"
#include "dialogs/AreaPropertiesDialog.h"
#include "dialogs/MapPropertiesDialog.h"
#include "editor/MapEditor.h"
#include "editor/qt/CoreTexts.h"
#include "editor/qt/MapClientView.h"
#include "editor/qt/MapCursors.h"
#include "editor/qt/MapWindow.h"
#include "model/ImageMap.h"
#include "workspace/Prompts.h"
#include "workspace/Workspace.h"

namespace {

PromptIcon PromptIconFor(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error: return PromptIcon::Error;
    case MessageIcon::Question: return PromptIcon::Question;
    case MessageIcon::Information: return PromptIcon::Information;
    }
    return PromptIcon::None;
}

MessageAnswer MessageAnswerFor(PromptAnswer answer)
{
    switch (answer) {
    case PromptAnswer::Yes: return MessageAnswer::Yes;
    case PromptAnswer::No:
    case PromptAnswer::Cancel: return MessageAnswer::No;
    case PromptAnswer::Ok:
    case PromptAnswer::Retry: break;
    }
    return MessageAnswer::Ok;
}

// Qt hands every mouse event to the widget holding the grab, a modal dialog's own clicks
// included. While a dialog or message box runs, the grab an open polygon holds is lent out,
// and taken back afterwards unless the drag ended meanwhile or the view went.
class MouseLentToModal {
public:
    MouseLentToModal(QWidget& view, const bool& captured) : view_(&view), captured_(captured)
    {
        if (captured_)
            view_->releaseMouse();
    }
    ~MouseLentToModal()
    {
        // The view goes with its window, so it is asked first: once it is gone, the window's
        // flag is no longer there to read.
        if (view_ && captured_)
            view_->grabMouse();
    }
    MouseLentToModal(const MouseLentToModal&) = delete;
    MouseLentToModal& operator=(const MouseLentToModal&) = delete;

private:
    QPointer<QWidget> view_;
    const bool& captured_;
};

}  // namespace

// Qt already keeps the mouse for the widget from a press to its release; an open polygon
// needs it between presses too, so the grab is explicit.
void MapWindow::CaptureMouse()
{
    captured_ = true;
    view_->grabMouse();
}

void MapWindow::ReleaseMouse()
{
    captured_ = false;
    view_->releaseMouse();
}

void MapWindow::SetCursor(CursorKind kind)
{
    view_->setCursor(CursorFor(kind));
}

// The paint fills every pixel itself (picture or white), so there is nothing to erase first.
void MapWindow::Invalidate(bool)
{
    view_->update();
    // Every change of the choice repaints its marks, so this is where the list hears of it.
    const int chosen = editor_ ? editor_->ChosenIndex() : -1;
    if (chosen != shownSelection_) {
        shownSelection_ = chosen;
        emit AreaSelectionShown(chosen);
    }
}

void MapWindow::UpdateNow()
{
    view_->repaint();
}

void MapWindow::SetStatusText(const std::string& text)
{
    Desk().SetStatusText(CoreText(text));
}

void MapWindow::ShowReadout(const ViewReadout& readout)
{
    readout_ = readout;
    if (active_)
        Desk().SetViewPanes(QString::fromStdString(readout.zoom), QString::fromStdString(readout.position),
                            QString::fromStdString(readout.size));
}

MessageAnswer MapWindow::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                                     MessageButtons buttons)
{
    const PromptButtons promptButtons =
        buttons == MessageButtons::YesNo ? PromptButtons::YesNo : PromptButtons::Ok;
    const MouseLentToModal lent(*view_, captured_);
    return MessageAnswerFor(CurrentPrompts().MessageBox(this, CoreText(text), CoreText(caption),
                                                        promptButtons, PromptIconFor(icon)));
}

void MapWindow::SetTitle(const std::string& title)
{
    Retitle(title);
}

void MapWindow::BringFrameToFront()
{
    QWidget* frame = Desk().FrameWidget();
    frame->raise();
    frame->activateWindow();
}

void MapWindow::ShowFrame()
{
    Desk().FrameWidget()->show();
}

void MapWindow::SetToolButtons(int toolNumber)
{
    Desk().SetToolButtons(toolNumber);
}

// The request is carried out later, from the event loop, once the event being handled is done
// and in the order asked; a window gone by then drops it.
void MapWindow::PostToSelf(PostedRequest request)
{
    QMetaObject::invokeMethod(
        this,
        [this, request] {
            if (!editor_)
                return;
            if (request == PostedRequest::CopyArea)
                editor_->CopyRequested();
            else
                editor_->PasteRequested();
        },
        Qt::QueuedConnection);
}

std::optional<MapArea> MapWindow::EditAreaProperties(const MapArea& area)
{
    const MouseLentToModal lent(*view_, captured_);
    return ::EditAreaProperties(this, area, document_ ? Map()->imageBounds : Rect{});
}

// Whatever the dialog changes (header, default area, areas cleared for another picture) is one
// step of the history.
void MapWindow::OpenMapProperties()
{
    if (!document_ || !editor_)
        return;
    const MouseLentToModal lent(*view_, captured_);
    editor_->History().BeginStep(MapPropertiesDialog::kStepName);
    ShowMapProperties(*this, *document_);
    editor_->History().EndStep();
}

// The chosen item runs as a menu command does, once the menu has closed.
void MapWindow::OpenPopupMenu(Point clientPosition)
{
    if (!editor_)
        return;
    const QPoint screen = view_->mapToGlobal(PointsOf(clientPosition));
    if (const std::optional<int> command = RunAreaPopupMenu(editor_->State(), this, screen))
        QMetaObject::invokeMethod(
            this, [this, id = *command] { HandleCommand(id); }, Qt::QueuedConnection);
}
