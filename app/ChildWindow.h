#pragma once
// Base of the frame's MDI children: the map windows ("OneMap") and the HTML text windows
// ("EditHtm"). A child lives in a QMdiSubWindow of the frame's MDI area. It receives forwarded
// menu commands through HandleCommand and the program's window messages through HandleMessage.
//
// Destruction: every way a child goes (its close box, "Close &All", closing the program, its own
// commands) ends in DestroyWindow, which calls WindowDestroying once, at once, while the window is
// whole (the moment to post UM_CHILDCLOSED and release the model), takes the window out of the MDI
// area and deletes it when control is back in the event loop, so that a window may destroy itself
// from inside one of its own handlers.

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/Messages.h"

class QMdiSubWindow;
struct ImageMap;

// How one of a window's menu commands shows now: whether it can run and the text it reads
// ("&Undo Move Area"; empty keeps the menu's own).
struct CommandShown {
    bool enabled = true;
    QString text;
};

class ChildWindow : public QWidget {
    Q_OBJECT

public:
    explicit ChildWindow(QWidget* parent = nullptr);
    ~ChildWindow() override;

    // The window class name: "OneMap" for a map window, "EditHtm" for an HTML text window.
    virtual QString ClassName() const = 0;
    // A map window: the class name starts with "OneMap", ignoring case.
    bool IsMapWindow() const;

    // A menu or toolbar command the frame did not handle itself, unchanged: id is the low word of
    // wParam. Commands a window does not know are ignored.
    virtual void HandleCommand(int id, WParam wParam, LParam lParam);

    // A window message (UM_... of app/Messages.h). Answer true when handled; a sent message's
    // answer goes into message.setResult.
    virtual bool HandleMessage(WindowMessage& message);

    // The MDI area made this window the active child (true) or another one (false). The frame has
    // already put up the menu of this window's kind; the base refreshes the toolbar on activation.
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
    // closing with it (CloseWindows).
    void RequestClose();

    // Called once by DestroyWindow before the window goes.
    virtual void WindowDestroying();

    // How command shows in this window's menus and on the toolbar now; none leaves it as the menu
    // has it.
    virtual std::optional<CommandShown> ShownCommand(int command) const;

    // The map this window owns (a map window), or none. The frame uses it to tell that a map
    // pointer posted with UM_OPENTEXTFORMAP still belongs to a live window.
    virtual ImageMap* OwnedMap() const;

    // How many windows this child counts as in CountChildWindows: a text window is itself and its
    // edit control.
    virtual int CountedWindows() const;

    // Loads the picture file into the window as "Open Image File..." would (a map window does;
    // other kinds take no picture). True when it was loaded.
    virtual bool LoadPictureFile(const QString& path);

    // The sub-window that frames this child in the MDI area, or none before it is added.
    QMdiSubWindow* SubWindow() const;

    // Title of the child: the text the program set, without the changed mark. Windows never
    // find each other by it while a mark may follow it.
    QString Title() const;
    void SetTitle(const QString& title);
    // The title as the sub-window and the "&Window" list show it: Title, then "*" while the
    // changed mark is on (as a text window's title shows unsaved text).
    QString ShownTitle() const;
    // A map window's mark for a map changed since it was last written; it follows the owned
    // map's flag. Without an owned map it is off.
    void RefreshChangedMark();
    bool ShowsChangedMark() const { return changedMark_; }

    void Minimize();
    bool IsMinimized() const;

    // WM_MDIDESTROY: destroys the window without asking it (no CloseRequested). Safe to call more
    // than once and from inside the window's own handlers.
    void DestroyWindow();
    bool IsBeingDestroyed() const { return destroying_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowTitle();

    bool destroying_ = false;
    QString title_;
    bool changedMark_ = false;
};
