#pragma once
// The toolbar along the top of the frame: fifteen entries (buttons and separators) whose presses
// run the frame's or the active child's commands, and the group of three tool buttons.

#include <QHash>
#include <QToolBar>
#include <functional>

class ChildWindow;

class QAction;
class QActionGroup;
class Workspace;

class FrameToolbar : public QToolBar {
    Q_OBJECT

public:
    // A command with its detail (the tool of CMD_SELECT_TOOL, else 0), run by the frame.
    using Dispatch = std::function<void(int command, int detail)>;

    // The buttons that depend on the active window ask the workspace which one that is.
    FrameToolbar(Workspace& workspace, Dispatch dispatch, QWidget* parent = nullptr);

    // The button with that id (TB_... of workspace/Commands.h), or none.
    QAction* Button(int id) const;

    // The tooltip shown for the button now; empty when it shows none.
    QString ToolTipFor(int id) const;

    // The four buttons that depend on the open windows: whether the active one is a map window,
    // and how many windows there are.
    void Refresh(bool activeIsMapWindow, int windowCount);
    // Undo and redo as the active child has them (greyed without one, or when it has nothing to
    // take back or bring back).
    void RefreshUndoRedo(const ChildWindow* active);
    // Checks the button of the tool (1 rectangle, 2 circle, 3 polygon; 0 counts as 1).
    void SetToolButtons(int tool);

    // Puts another dispatch in place (a test's, which catches the commands) and answers the one
    // it replaces.
    Dispatch ReplaceDispatch(Dispatch dispatch);

    // A press of the button, as a click makes it. A tool button selects the tool at once (the
    // active map window draws it from the next press on); any other button's command runs once
    // the event loop is back, after the click has finished.
    void Press(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddButton(int id, const QString& icon, bool enabled, bool checkGroup, const char* toolTip);
    void AddFixedGap(int width);

    bool ActiveIsMapWindow() const;

    Workspace& workspace_;
    Dispatch dispatch_;
    QHash<int, QAction*> buttons_;
    QActionGroup* toolGroup_;
};
