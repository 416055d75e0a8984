#pragma once
// The toolbar along the top of the frame: fifteen entries (buttons and separators) whose presses
// post the frame's or the active child's commands, and the group of three tool buttons.

#include <QHash>
#include <QToolBar>

class ChildWindow;

class QAction;
class QActionGroup;

class FrameToolbar : public QToolBar {
    Q_OBJECT

public:
    explicit FrameToolbar(QWidget* parent = nullptr);

    // The button with that id (TB_... of app/Commands.h), or none.
    QAction* Button(int id) const;

    // The tooltip shown for the button now; empty when it shows none.
    QString ToolTipFor(int id) const;

    // What RefreshToolbar decides: the four buttons that depend on the open windows.
    void Refresh(bool activeIsMapWindow, int windowCount);
    // Undo and redo as the active child has them (greyed without one, or when it has nothing to
    // take back or bring back).
    void RefreshUndoRedo(const ChildWindow* active);
    // Checks the button of the tool (1 rectangle, 2 circle, 3 polygon; 0 counts as 1).
    void SetToolButtons(int tool);

    // A press of the button, as a click makes it.
    void Press(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddButton(int id, const QString& icon, bool enabled, bool checkGroup, const char* toolTip);
    void AddFixedGap(int width);

    QHash<int, QAction*> buttons_;
    QActionGroup* toolGroup_;
};

// The toolbar's own test of the active child: its whole class name is "OneMap", in any case.
bool ActiveChildIsMapWindowAnyCase();
