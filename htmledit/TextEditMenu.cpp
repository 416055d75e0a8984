/*
 * Builds a popup from a fixed table and turns the user's pick into a command number, which the
 * caller has to run. Each entry is enabled or greyed from the control's state at the moment of
 * building, so the menu is built anew for every showing. The number travels as the action's data
 * from the building step to the one that reads the choice.
 */
#include "htmledit/TextEditMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>

#include "workspace/Commands.h"

namespace {

struct EditMenuItem {
    int command;  // 0: a separator
    const char* text;
};

// The items and texts of the window's "&Edit" popup, in its order.
constexpr EditMenuItem kItems[] = {
    {CMD_UNDO, QT_TRANSLATE_NOOP("TextEditMenu", "&Undo\tCtrl+Z")},
    {0, nullptr},
    {CMD_CUT, QT_TRANSLATE_NOOP("TextEditMenu", "Cu&t\tCtrl+X")},
    {CMD_COPY, QT_TRANSLATE_NOOP("TextEditMenu", "&Copy\tCtrl+C")},
    {CMD_PASTE, QT_TRANSLATE_NOOP("TextEditMenu", "&Paste\tCtrl+V")},
    {CMD_DEL, QT_TRANSLATE_NOOP("TextEditMenu", "&Del")},
    {0, nullptr},
    {CMD_SELECT_ALL, QT_TRANSLATE_NOOP("TextEditMenu", "Select &All\tCtrl+A")},
};

bool CanAct(const QPlainTextEdit& edit, int command)
{
    // Copy and select all don't depend on this, as neither changes the text.
    const bool writable = !edit.isReadOnly();
    const bool selection = edit.textCursor().hasSelection();
    switch (command) {
    case CMD_UNDO: return writable && edit.document()->isUndoAvailable();
    case CMD_CUT:
    case CMD_DEL: return writable && selection;
    case CMD_COPY: return selection;
    case CMD_PASTE: return writable && edit.canPaste();
    case CMD_SELECT_ALL: return !edit.document()->isEmpty();
    default: return true;
    }
}

}  // namespace

// No parent: the menu must not go with the control should the control go while it is up.
std::unique_ptr<QMenu> BuildTextEditMenu(const QPlainTextEdit& edit)
{
    auto menu = std::make_unique<QMenu>();
    for (const EditMenuItem& item : kItems) {
        if (item.command == 0) {
            menu->addSeparator();
            continue;
        }
        // The part of a text after its tab is only shown as the key; it binds no shortcut.
        QAction* action = menu->addAction(QCoreApplication::translate("TextEditMenu", item.text));
        action->setData(item.command);
        action->setEnabled(CanAct(edit, item.command));
    }
    return menu;
}

std::optional<int> RunTextEditMenu(QPlainTextEdit& edit, const QPoint& screenPos)
{
    const std::unique_ptr<QMenu> menu = BuildTextEditMenu(edit);
    // exec runs an event loop of its own, in which the control can be destroyed; the guard then
    // reads null, where the reference alone would dangle unnoticed.
    const QPointer<QPlainTextEdit> editGuard(&edit);
    QAction* chosen = menu->exec(screenPos);
    if (editGuard.isNull() || chosen == nullptr)
        return std::nullopt;
    return chosen->data().toInt();
}
