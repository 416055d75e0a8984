/*
 * Builds the frame's toolbar from a fixed row of buttons and gaps and turns presses into calls of
 * the dispatch function it was given. AddButton ties each QAction to its id, and buttons_ leads
 * from the id back to the action. A press goes through Press, which selects a drawing tool at once
 * or queues a command chosen by the kind of the active child. Enabled states are pushed in through
 * Refresh and RefreshUndoRedo, while tooltips are worked out from the workspace's active window on
 * each request.
 */
#include "app/FrameToolbar.h"

#include <QAction>
#include <QActionGroup>
#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>
#include <optional>
#include <utility>

#include <QMetaObject>

#include "app/PixelIcon.h"
#include "app/SettingsStore.h"
#include "model/AppSettings.h"
#include "workspace/ChildWindow.h"
#include "workspace/Commands.h"
#include "workspace/MapChild.h"
#include "workspace/Workspace.h"

namespace {

constexpr int kNarrowGap = 5;

QString IconPath(const char* name)
{
    return QStringLiteral(":/zonewright/icons/%1.rgba").arg(QLatin1String(name));
}

// The command a plain button posts to the frame, or 0 for none.
int CommandFor(int id, bool mapActive, bool childActive)
{
    switch (id) {
    case TB_NEW_MAP: return CMD_NEW_MAP;
    // Only an active child that is not a map window gets the text command; with no child at all
    // the HTML one is sent.
    case TB_OPEN_HTML_FILE: return (!childActive || mapActive) ? CMD_OPEN_HTML_FILE : CMD_OPEN_TEXT_FILE;
    case TB_HELP: return CMD_HELP_CONTENTS;
    case TB_SAVE: return mapActive ? CMD_SAVE_MAP_TO_FILE : CMD_SAVE_TEXT_FILE;
    case TB_MAP_PROPERTIES: return CMD_MAP_PROPERTIES;
    case TB_SAVE_TO_CLIPBOARD: return CMD_SAVE_MAP_TO_CLIPBOARD;
    // With a map window active the 0 makes Press post nothing, in step with the greyed button and
    // the empty tooltip.
    case TB_SAVE_AS: return mapActive ? 0 : CMD_SAVE_TEXT_AS;
    case TB_OPEN_IMAGE_FILE: return CMD_OPEN_IMAGE_FILE;
    case TB_UNDO: return CMD_UNDO;
    case TB_REDO: return CMD_REDO;
    default: return 0;
    }
}

// The tool number (1 rectangle, 2 circle, 3 polygon) of a tool button, or 0.
int ToolOfButton(int id)
{
    switch (id) {
    case TB_RECTANGLE: return 1;
    case TB_CIRCLE: return 2;
    case TB_POLYGON: return 3;
    default: return 0;
    }
}

}  // namespace

FrameToolbar::FrameToolbar(Workspace& workspace, Dispatch dispatch, QWidget* parent)
    : QToolBar(parent),
      workspace_(workspace),
      dispatch_(std::move(dispatch)),
      toolGroup_(new QActionGroup(this))
{
    setObjectName(QStringLiteral("TopToolbar"));
    setMovable(false);
    setFloatable(false);
    // Set before the first AddButton, which hands iconSize() to PixelIcon.
    setIconSize(QSize(16, 16));
    toolGroup_->setExclusive(true);

    // The calls run in left-to-right order. The first flag is the enabled state that holds until a
    // refresh changes it; the second puts the button in the exclusive tool group. QT_TR_NOOP only
    // marks the text for translation, and AddButton looks it up with tr.
    AddButton(TB_NEW_MAP, IconPath("new-file"), true, false, QT_TR_NOOP("New Map"));
    AddButton(TB_OPEN_HTML_FILE, IconPath("open-file"), true, false, QT_TR_NOOP("Open Html File"));
    AddButton(TB_OPEN_IMAGE_FILE, IconPath("picture"), false, false, QT_TR_NOOP("Open Image File"));
    AddButton(TB_SAVE, IconPath("save"), false, false, QT_TR_NOOP("File Save..."));
    AddButton(TB_SAVE_AS, IconPath("save-as"), false, false, QT_TR_NOOP("File Save As..."));
    AddButton(TB_SAVE_TO_CLIPBOARD, IconPath("paste"), false, false, QT_TR_NOOP("Save to ClipBoard"));
    AddFixedGap(kNarrowGap);
    AddButton(TB_UNDO, IconPath("undo"), false, false, QT_TR_NOOP("Undo"));
    AddButton(TB_REDO, IconPath("redo"), false, false, QT_TR_NOOP("Redo"));
    AddFixedGap(kNarrowGap);
    AddButton(TB_MAP_PROPERTIES, IconPath("properties"), true, false, QT_TR_NOOP("Map Properties"));
    addSeparator();
    AddButton(TB_RECTANGLE, IconPath("rectangle"), true, true, QT_TR_NOOP("Rectangle"));
    AddButton(TB_CIRCLE, IconPath("circle"), true, true, QT_TR_NOOP("Circle"));
    AddButton(TB_POLYGON, IconPath("polygon"), true, true, QT_TR_NOOP("Polygon"));
    AddFixedGap(kNarrowGap);
    addSeparator();
    AddButton(TB_HELP, IconPath("question"), true, false, QT_TR_NOOP("Help"));
}

QAction* FrameToolbar::Button(int id) const
{
    return buttons_.value(id, nullptr);
}

void FrameToolbar::AddButton(int id, const QString& icon, bool enabled, bool checkGroup, const char* toolTip)
{
    QAction* action = addAction(PixelIcon(icon, iconSize()), tr(toolTip));
    action->setData(id);
    action->setEnabled(enabled);
    if (checkGroup) {
        action->setCheckable(true);
        toolGroup_->addAction(action);
    }
    connect(action, &QAction::triggered, this, [this, id] { Press(id); });
    buttons_.insert(id, action);
    // Tooltip events go to the widget the toolbar made for the action, so the filter sits there,
    // and the property tells eventFilter which button it is.
    if (QWidget* button = widgetForAction(action)) {
        button->setProperty("toolbarId", id);
        button->installEventFilter(this);
    }
}

void FrameToolbar::AddFixedGap(int width)
{
    auto* gap = new QWidget(this);
    gap->setFixedWidth(width);
    addWidget(gap);
}

QString FrameToolbar::ToolTipFor(int id) const
{
    const bool mapActive = ActiveIsMapWindow();
    switch (id) {
    case TB_SAVE: return mapActive ? tr("Save Html File") : tr("File Save...");
    case TB_SAVE_AS: return mapActive ? QString() : tr("File Save As...");
    case TB_UNDO:
    case TB_REDO: {
        // The step's name, as the menu shows it: "Undo Move Area".
        ChildWindow* child = workspace_.ActiveWindow();
        const std::optional<CommandShown> shown =
            child != nullptr ? child->ShownCommand(id == TB_UNDO ? CMD_UNDO : CMD_REDO) : std::nullopt;
        // The mnemonic mark is dropped, so "&Undo Move Area" reads "Undo Move Area". Without a
        // child or a text, the button's own text is used below.
        if (shown && !shown->text.isEmpty())
            return QString(shown->text).remove(QLatin1Char('&'));
        break;
    }
    default: break;
    }
    QAction* action = Button(id);
    return action != nullptr ? action->text() : QString();
}

// Tooltips are worked out when asked for, since two of them depend on the active child.
bool FrameToolbar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* button = qobject_cast<QWidget*>(watched);
        const QString text = ToolTipFor(watched->property("toolbarId").toInt());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, button);
        // Handled here, so the button does not go on to show its fixed tooltip.
        return true;
    }
    return QToolBar::eventFilter(watched, event);
}

void FrameToolbar::Refresh(bool activeIsMapWindow, int windowCount)
{
    // The buttons are used without a null check because the constructor adds all four. For
    // example, (true, 1) enables all but Save As, and (false, 2) enables only the two save
    // buttons.
    const bool anyWindow = windowCount != 0;
    Button(TB_SAVE)->setEnabled(anyWindow);
    Button(TB_SAVE_TO_CLIPBOARD)->setEnabled(activeIsMapWindow && anyWindow);
    Button(TB_OPEN_IMAGE_FILE)->setEnabled(activeIsMapWindow && anyWindow);
    Button(TB_SAVE_AS)->setEnabled(!activeIsMapWindow && anyWindow);
}

void FrameToolbar::RefreshUndoRedo(const ChildWindow* active)
{
    for (const auto& [id, command] : {std::pair{TB_UNDO, CMD_UNDO}, std::pair{TB_REDO, CMD_REDO}}) {
        const std::optional<CommandShown> shown =
            active != nullptr ? active->ShownCommand(command) : std::nullopt;
        Button(id)->setEnabled(shown && shown->enabled);
    }
}

void FrameToolbar::SetToolButtons(int tool)
{
    int id = 0;
    switch (tool) {
    case 0:
    case 1: id = TB_RECTANGLE; break;
    case 2: id = TB_CIRCLE; break;
    case 3: id = TB_POLYGON; break;
    // An unknown number leaves the checked button as it is.
    default: return;
    }
    // setChecked does not emit triggered, so Press does not run and nothing is saved or
    // dispatched.
    Button(id)->setChecked(true);
}

void FrameToolbar::Press(int id)
{
    QAction* action = Button(id);
    if (action == nullptr || !action->isEnabled())
        return;
    if (const int tool = ToolOfButton(id); tool != 0) {
        // A direct call of Press has not toggled the action as a click would, so it is checked
        // here; the exclusive group unchecks the other tools.
        action->setChecked(true);
        appSettings.currentTool = tool;
        SaveSettings();
        // The setting counts tools from 1 and the detail from 0: the circle is stored as 2 and
        // sent as 1.
        dispatch_(CMD_SELECT_TOOL, tool - 1);
        return;
    }
    // The command is settled at the press, so a change of active child before the queued call runs
    // does not alter it. dispatch_ is read only when that call runs, and the call is dropped if
    // the toolbar is destroyed first.
    const int command = CommandFor(id, ActiveIsMapWindow(), workspace_.ActiveWindow() != nullptr);
    if (command != 0)
        QMetaObject::invokeMethod(
            this, [this, command] { dispatch_(command, 0); }, Qt::QueuedConnection);
}

FrameToolbar::Dispatch FrameToolbar::ReplaceDispatch(Dispatch dispatch)
{
    // After the swap the parameter holds the old dispatch, which is returned.
    std::swap(dispatch, dispatch_);
    return dispatch;
}

bool FrameToolbar::ActiveIsMapWindow() const
{
    return qobject_cast<MapChild*>(workspace_.ActiveWindow()) != nullptr;
}
