#pragma once
// A child window of a chosen class name that records what reaches it, for the frame's tests.

#include <QList>
#include <functional>

#include "app/ChildWindow.h"

class TestChildWindow : public ChildWindow {
public:
    TestChildWindow(QString className, const QString& title) : className_(std::move(className)) { SetTitle(title); }

    QString ClassName() const override { return className_; }
    void HandleCommand(int, WParam wParam, LParam) override { commands << wParam; }
    void ActivationChanged(bool active) override {
        activations << active;
        ChildWindow::ActivationChanged(active);
    }
    bool CloseRequested() override {
        ++closeRequests;
        return closeAllowed;
    }
    void WindowDestroying() override {
        ++destroyingCalls;
        if (onDestroying) onDestroying();
    }

    QList<WParam> commands;
    QList<bool> activations;
    int destroyingCalls = 0;
    int closeRequests = 0;
    bool closeAllowed = true;
    std::function<void()> onDestroying;

private:
    QString className_;
};

// Puts a test child into the frame's MDI area as the frame does with a new window, and lets the
// frame count it.
TestChildWindow* AddTestChild(const QString& className, const QString& title);
