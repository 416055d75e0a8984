#pragma once
// The frame window ("zonfrm"): a QMainWindow whose central widget is the MDI area, with the menu
// of the active child's kind, the toolbar along the top and the status line along the bottom. It
// handles its own commands and forwards every other one to the active child, unchanged.

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QTimer>

#include "app/FrameMenus.h"
#include "app/Messages.h"

class ChildWindow;
class FrameToolbar;
class QMdiArea;
class QMdiSubWindow;
class StatusLine;
struct ImageMap;
struct Rect;

class MdiFrame : public QMainWindow {
    Q_OBJECT

public:
    MdiFrame();
    ~MdiFrame() override;

    QMdiArea* Area() const { return area_; }
    FrameToolbar* Toolbar() const { return toolbar_; }
    StatusLine* Status() const { return status_; }
    FrameMenus* Menus() const { return menus_; }
    MenuKind ShownMenu() const { return shownMenu_; }
    // Timer 503 or 504, for whoever needs to see whether it runs.
    QTimer* Timer(int id);

    // The active MDI child, or none. While another top-level window (a dialog) has the focus the
    // child that was active stays the active one.
    ChildWindow* ActiveChild() const;

    // The slot of the next new child in the staggered placement (0, 1, 2 ...), asked before the
    // child joins the area. With no child left (after Close All, say) the next one starts again
    // in the top-left corner.
    int NextPlacementSlot();

    int WindowCount() const { return windowCount_; }
    void SetWindowCount(int count) { windowCount_ = count; }

    // WM_COMMAND from a menu or the toolbar (lParam 0) or a control notification (ignored).
    void Command(WParam wParam, LParam lParam);

    // Puts the frame's outer rectangle at the stored one, before the frame is first shown.
    void MoveToStoredRect(const Rect& rect);
    // Timer 504: 300 ms from now the stored tool's button is checked.
    void StartStoredToolTimer();

signals:
    // The frame accepted a close: its children are gone and the program should end.
    void Closed();

protected:
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HandleMessage(const WindowMessage& message);
    void BindMdiKeys();
    void ActivateNextChild();
    void ActivatePreviousChild();
    void CloseActiveChild();
    void LeaveMdiKeysToTheFrame(QMdiSubWindow& sub);
    void ActiveSubWindowChanged();
    void ShowMenu(MenuKind kind);
    void RecordFrameRect();
    void ForwardToActiveChild(WParam wParam, LParam lParam);
    void OpenHtmlFile();
    void LogBugEnhancement();
    void OpenHelpContents();
    void Cascade();
    void Tile();
    void ArrangeIcons();
    bool IsLiveMap(const ImageMap* map) const;

    QMdiArea* area_;
    FrameToolbar* toolbar_;
    StatusLine* status_;
    FrameMenus* menus_;
    MenuKind shownMenu_ = MenuKind::Frame;
    QPointer<ChildWindow> activeChild_;
    int windowCount_ = 0;
    int placedChildren_ = 0;
    QTimer recountTimer_;    // 503
    QTimer storedToolTimer_; // 504
    // The outer size asked for by the stored rectangle, applied again once the window manager's
    // frame margins are known (they are not before the first show).
    QSize pendingOuterSize_;
};

// The frame of this process, or none.
MdiFrame* TheFrame();
