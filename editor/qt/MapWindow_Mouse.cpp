// Mouse and keyboard: each Qt event becomes the matching call of the editor's dispatch, with
// the position in client coordinates.

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <optional>

#include "editor/CursorKind.h"
#include "editor/MapEditor.h"
#include "editor/qt/MapWindow.h"

namespace {

// The control characters a typed Ctrl+letter stands for, as the editor counts them.
constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;

}  // namespace

void MapWindow::ClientMouseMove(const QMouseEvent& event)
{
    if (!editor_)
        return;
    // A drawing cursor left up by a closed polygon goes at the next move.
    if (!captured_ && event.buttons() == Qt::NoButton)
        SetCursor(CursorKind::Arrow);
    editor_->MouseMove(DevicePoint(event.position()), event.buttons().testFlag(Qt::LeftButton));
}

void MapWindow::ClientMousePress(const QMouseEvent& event)
{
    if (!editor_)
        return;
    setFocus(Qt::MouseFocusReason);  // the keys of the area clipboard come to this window
    if (event.button() == Qt::LeftButton)
        editor_->LeftButtonDown(DevicePoint(event.position()),
                                event.modifiers().testFlag(Qt::ControlModifier));
    else if (event.button() == Qt::RightButton)
        editor_->RightButtonDown(DevicePoint(event.position()));
}

void MapWindow::ClientMouseRelease(const QMouseEvent& event)
{
    if (editor_ && event.button() == Qt::LeftButton)
        editor_->LeftButtonUp(DevicePoint(event.position()));
}

// Qt turns a quick second press into a double click. For the left button that opens the
// area's properties; a right double click is dropped, as a window with double clicks does.
void MapWindow::ClientMouseDoubleClick(const QMouseEvent& event)
{
    if (editor_ && event.button() == Qt::LeftButton)
        editor_->LeftButtonDoubleClick(DevicePoint(event.position()));
}

void MapWindow::ClientWheel(QWheelEvent& event)
{
    const int delta = event.angleDelta().y();
    if (!editor_ || !event.modifiers().testFlag(Qt::ControlModifier) || delta == 0) {
        event.ignore();
        return;
    }
    editor_->ZoomStep(delta > 0 ? 1 : -1, DevicePoint(event.position()));
    event.accept();
}

void MapWindow::ClientLeft()
{
    if (editor_)
        editor_->MouseLeft();
}

namespace {

std::optional<EditorKey> EditorKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left: return EditorKey::Left;
    case Qt::Key_Right: return EditorKey::Right;
    case Qt::Key_Up: return EditorKey::Up;
    case Qt::Key_Down: return EditorKey::Down;
    case Qt::Key_Tab: return EditorKey::Tab;
    case Qt::Key_Backtab: return EditorKey::BackTab;
    case Qt::Key_Escape: return EditorKey::Escape;
    default: return std::nullopt;
    }
}

}  // namespace

// Tab and Shift+Tab choose areas: the window keeps the focus.
bool MapWindow::focusNextPrevChild(bool)
{
    return false;
}

void MapWindow::keyPressEvent(QKeyEvent* event)
{
    if (!editor_) {
        ChildWindow::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers == Qt::NoModifier) {
        const std::optional<EditorKey> key = EditorKeyOf(event->key());
        if (!key || !editor_->KeyPress(*key, event->modifiers().testFlag(Qt::ShiftModifier)))
            ChildWindow::keyPressEvent(event);
        return;
    }
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        ChildWindow::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_C: editor_->Character(kCtrlC); break;
    case Qt::Key_V: editor_->Character(kCtrlV); break;
    default: ChildWindow::keyPressEvent(event); break;
    }
}

// The Delete key acts when it is let go; the releases of its auto-repeat are not let-gos.
void MapWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (editor_ && event->key() == Qt::Key_Delete && !event->isAutoRepeat())
        editor_->DeleteKeyUp();
    else
        ChildWindow::keyReleaseEvent(event);
}
