#pragma once
// Base of the windows inside the frame: the map windows (MapChild) and the HTML text windows
// (TextChild). A child lives in a sub-window of the frame's window area and reaches the frame and
// the other windows only through the Workspace it was made with. Menu and toolbar commands the
// frame does not handle itself reach the active child through HandleCommand.
//
// Destruction: every way a child goes (its close box, "Close &All", closing the program, its own
// commands) ends in DestroyWindow, which calls WindowDestroying once, at once, while the window is
// whole (the moment to tell the workspace and release the model), takes the window out of the
// area and deletes it when control is back in the event loop, so that a window may destroy itself
// from inside one of its own handlers.

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QMdiSubWindow;
class Workspace;

// How one of a window's menu commands shows now: whether it can run, the text it reads
// ("&Undo Move Area"; empty keeps the menu's own) and, for an item that shows whether something
// is on, its check mark.
struct CommandShown {
    bool enabled = true;
    QString text;
    std::optional<bool> checked;
};

class ChildWindow : public QWidget {
    Q_OBJECT

public:
    explicit ChildWindow(Workspace& workspace, QWidget* parent = nullptr);
    ~ChildWindow() override;

    // The workspace the window lives in.
    Workspace& Desk() const { return workspace_; }

    // A menu or toolbar command the frame did not handle itself, unchanged; detail is the tool of
    // CMD_SELECT_TOOL and 0 for every other command. Commands a window does not know are ignored.
    virtual void HandleCommand(int id, int detail = 0);

    // The window area made this window the active child (true) or another one (false). The frame
    // has already put up the menu of this window's kind; the base refreshes the toolbar on
    // activation.
    virtual void ActivationChanged(bool active);

    // A close that takes this window (its own close box, "Close &All", Exit) is about to close
    // it; answer false to stay open, which keeps every window of that close open. A window that
    // owns a map is not asked: the close asks about its map instead.
    virtual bool CloseRequested();

    // The windows that close with this one (a text window takes the map windows of its page).
    virtual QList<ChildWindow*> WindowsClosingWithIt() const;
    // Whether this window writes the maps of WindowsClosingWithIt as it closes (a text window's
    // closing exchange with "Auto Save Html on Close" on), so nobody need be asked about them.
    virtual bool WritesItsMapsAsItCloses() const;
    // "Yes" to "Save changes to map <name>?": the map window's "Save Map To > File". saved is
    // called once, with true when the map is written, false when that save is cancelled, fails
    // or cannot be made; it may come at once or from the event loop later.
    virtual void SaveMapBeforeClose(std::function<void(bool saved)> saved);

    // The road of the close box and of a window's own "&Close": a close of this window and those
    // closing with it, run by the workspace.
    void RequestClose();

    // Called once by DestroyWindow before the window goes.
    virtual void WindowDestroying();

    // How command shows in this window's menus and on the toolbar now; none leaves it as the menu
    // has it.
    virtual std::optional<CommandShown> ShownCommand(int command) const;

    // How many windows this child counts as in the frame's window count, which the toolbar goes
    // by: a text window is itself and its edit control.
    virtual int CountedWindows() const;

    // The sub-window that frames this child in the window area, or none before it is added.
    QMdiSubWindow* SubWindow() const;

    // Title of the child: the text the program set, without the changed mark. It is only shown;
    // windows never find each other by it.
    QString Title() const;
    void SetTitle(const QString& title);
    // The title as the sub-window and the "&Window" list show it: Title, then "*" while the
    // changed mark is on (as a text window's title shows unsaved text).
    QString ShownTitle() const;
    bool ShowsChangedMark() const { return changedMark_; }

    void Minimize();
    bool IsMinimized() const;

    // Destroys the window without asking it (no CloseRequested). Safe to call more than once and
    // from inside the window's own handlers.
    void DestroyWindow();
    bool IsBeingDestroyed() const { return destroying_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Puts the changed mark on or takes it off (see ShownTitle).
    void SetChangedMark(bool changed);

private:
    void ShowTitle();

    Workspace& workspace_;
    bool destroying_ = false;
    QString title_;
    bool changedMark_ = false;
};
