#pragma once
// The workspace of a window tested on its own, without a frame: it makes no windows, knows no
// others and keeps what the window last asked for, so a test can see it.

#include <QStringList>
#include <QWidget>

#include "workspace/ChildWindow.h"

#include "workspace/Workspace.h"

class LoneWorkspace : public Workspace {
public:
    QWidget* FrameWidget() override { return &frame_; }
    ChildWindow* ActiveWindow() const override { return nullptr; }
    QList<ChildWindow*> Windows() const override { return {}; }
    MapChild* OpenMapWindow(ImageMap*, QWidget*) override { return nullptr; }
    TextChild* OpenTextWindow(ImageMap*, bool) override { return nullptr; }
    void OpenTextWindowLater(MapChild&) override { ++textWindowRequests; }
    void BeginWindowBatch() override {}
    void EndWindowBatch() override {}
    void OpenPage(const QString&, QWidget*) override {}
    TextChild* TextWindowOfPage(const std::string&) const override { return nullptr; }
    QList<MapChild*> MapWindowsOfPage(const std::string&) const override { return {}; }
    void BringToFront(ChildWindow&, bool) override {}
    // Nothing to ask about: the window goes.
    void CloseWindow(ChildWindow& window) override { window.DestroyWindow(); }
    void FileOpened(const QString& path) override { filesOpened << path; }
    void WindowClosed() override { ++windowsClosed; }
    void RefreshToolbar() override {}
    void SetToolButtons(int tool) override { toolButton = tool; }
    void SetStatusText(const QString& text) override { statusText = text; }
    void SetViewPanes(const QString& zoom, const QString&, const QString&) override { zoomPane = zoom; }

    QStringList filesOpened;
    int textWindowRequests = 0;
    int windowsClosed = 0;
    int toolButton = -1;
    QString statusText;
    QString zoomPane;

private:
    QWidget frame_;
};
