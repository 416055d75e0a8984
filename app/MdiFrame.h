#pragma once
// The frame window ("zonfrm"): a QMainWindow whose central widget is the window area, with the
// menu of the active child's kind, the toolbar along the top and the status line along the bottom.
// It handles its own commands and forwards every other one to the active child, unchanged. It is
// the Workspace of its children: it makes them with the factories it was given and answers their
// questions about each other.

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <utility>

#include "app/CloseSequence.h"
#include "app/FrameMenus.h"
#include "workspace/WindowFactories.h"
#include "workspace/Workspace.h"

class ChildWindow;
class FrameToolbar;
class QMdiArea;
class QMdiSubWindow;
class StatusLine;
struct ImageMap;
struct Rect;

class MdiFrame : public QMainWindow, public Workspace {
    Q_OBJECT

public:
    explicit MdiFrame(WindowFactories factories);
    ~MdiFrame() override;

    QMdiArea* Area() const { return area_; }
    FrameToolbar* Toolbar() const { return toolbar_; }
    StatusLine* Status() const { return status_; }
    FrameMenus* Menus() const { return menus_; }
    MenuKind ShownMenu() const { return shownMenu_; }
    // The active child, or none. While another top-level window (a dialog) has the focus the
    // child that was active stays the active one.
    ChildWindow* ActiveChild() const;

    // The slot of the next new child in the staggered placement (0, 1, 2 ...), asked before the
    // child joins the area. With no child left (after Close All, say) the next one starts again
    // in the top-left corner.
    int NextPlacementSlot();

    // The number of windows the toolbar goes by, as last counted (a text window counts twice).
    int WindowCount() const { return windowCount_; }
    // Counts the windows inside the area again and keeps the number.
    int CountWindows();

    // A command of a menu or the toolbar; detail is the tool of CMD_SELECT_TOOL, else 0.
    void Command(int id, int detail = 0);

    // "Close &All": closes every child, asking first where work would be lost (CloseWindows).
    // ended is called as CloseWindows says when the close has to wait.
    CloseOutcome CloseAllChildren(std::function<void(bool closed)> ended = {});

    // Puts the frame's outer rectangle at the stored one, before the frame is first shown.
    void MoveToStoredRect(const Rect& rect);
    // 300 ms from now the stored tool's button is checked: by then the window manager has shown
    // the toolbar, and the check is not lost to its first layout.
    void StartStoredToolTimer();

    // Workspace
    QWidget* FrameWidget() override { return this; }
    ChildWindow* ActiveWindow() const override { return ActiveChild(); }
    QList<ChildWindow*> Windows() const override;
    MapChild* OpenMapWindow(ImageMap* map, QWidget* owner) override;
    TextChild* OpenTextWindow(ImageMap* map, bool minimize) override;
    void OpenTextWindowLater(MapChild& mapWindow) override;
    void BeginWindowBatch() override;
    void EndWindowBatch() override;
    void OpenPage(const QString& path, QWidget* owner) override;
    TextChild* TextWindowOfPage(const std::string& path) const override;
    QList<MapChild*> MapWindowsOfPage(const std::string& path) const override;
    void BringToFront(ChildWindow& window, bool restore) override;
    void CloseWindow(ChildWindow& window) override;
    void FileOpened(const QString& path) override;
    void WindowClosed() override;
    void RefreshToolbar() override;
    void SetToolButtons(int tool) override;
    void SetStatusText(const QString& text) override;
    void SetViewPanes(const QString& zoom, const QString& position, const QString& size) override;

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
    const QIcon& KindIcon(const ChildWindow& child);
    void AddToArea(ChildWindow& child);
    void RecountAndRefresh();
    // Shows the windows the batch made; the last one shown, or none.
    QMdiSubWindow* ShowBatch();
    void BindMdiKeys();
    void ActivateNextChild();
    void ActivatePreviousChild();
    void CloseActiveChild();
    void LeaveMdiKeysToTheFrame(QMdiSubWindow& sub);
    void ActiveSubWindowChanged();
    void ShowMenu(MenuKind kind);
    void RecordFrameRect();
    void ForwardToActiveChild(int id, int detail);
    void OpenHtmlFile();
    void LogBugEnhancement();
    void OpenHelpContents();
    void Cascade();
    void Tile();
    void ArrangeIcons();

    QMdiArea* area_;
    FrameToolbar* toolbar_;
    StatusLine* status_;
    FrameMenus* menus_;
    MenuKind shownMenu_ = MenuKind::Frame;
    QPointer<ChildWindow> activeChild_;
    int windowCount_ = 0;
    int placedChildren_ = 0;
    WindowFactories factories_;
    // The open window batches, and the sub-windows made in them, kept off screen until the
    // outermost ends.
    int batchDepth_ = 0;
    QList<QPointer<QMdiSubWindow>> batchWindows_;
    std::pair<Qt::ScrollBarPolicy, Qt::ScrollBarPolicy> batchBars_{Qt::ScrollBarAsNeeded,
                                                                   Qt::ScrollBarAsNeeded};
    QIcon textWindowIcon_;
    QIcon mapWindowIcon_;
    // The text window found last: every map window of a page asks for the same one.
    mutable QPointer<TextChild> lastTextWindow_;
    // A window that went is counted out a little later, once its sub-window has left the area.
    QTimer recountTimer_;
    QTimer storedToolTimer_;
    // The outer size asked for by the stored rectangle, applied again once the window manager's
    // frame margins are known (they are not before the first show).
    QSize pendingOuterSize_;
};

// The frame of this process, or none; for the tests, which drive the frame from outside.
MdiFrame* TheFrame();
