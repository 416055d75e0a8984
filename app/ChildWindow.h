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

#include <QString>
#include <QWidget>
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

    // A menu or toolbar command the frame did not handle itself, unchanged: id is the low word of
    // wParam. Commands a window does not know are ignored.
    virtual void HandleCommand(int id, WParam wParam, LParam lParam);

    // A window message (UM_... of app/Messages.h). Answer true when handled; a sent message's
    // answer goes into message.setResult.
    virtual bool HandleMessage(WindowMessage& message);

    // The MDI area made this window the active child (true) or another one (false). The frame has
    // already put up the menu of this window's kind; the base refreshes the toolbar on activation.
    virtual void ActivationChanged(bool active);

    // The close box or the system menu asks the window to close; answer false to stay open.
    virtual bool CloseRequested();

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

    // Title of the child (shown on its sub-window and in the "&Window" list).
    QString Title() const;
    void SetTitle(const QString& title);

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
    bool destroying_ = false;
};
