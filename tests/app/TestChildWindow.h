#pragma once
// Child windows of each kind that record what reaches them, for the frame's tests.

#include <QList>
#include <QPair>
#include <functional>
#include <string>

#include "workspace/MapChild.h"
#include "workspace/TextChild.h"

// A command as it reached a window: its number and its detail (the tool of CMD_SELECT_TOOL).
using ReceivedCommand = QPair<int, int>;

template <class Kind>
class RecordingChild : public Kind {
public:
    RecordingChild(Workspace& workspace, const QString& title) : Kind(workspace) { this->SetTitle(title); }

    void HandleCommand(int id, int detail) override { commands << ReceivedCommand(id, detail); }
    void ActivationChanged(bool active) override
    {
        activations << active;
        Kind::ActivationChanged(active);
    }
    bool CloseRequested() override
    {
        ++closeRequests;
        return closeAllowed;
    }
    void WindowDestroying() override
    {
        ++destroyingCalls;
        if (onDestroying)
            onDestroying();
    }

    QList<ReceivedCommand> commands;
    QList<bool> activations;
    int destroyingCalls = 0;
    int closeRequests = 0;
    bool closeAllowed = true;
    std::function<void()> onDestroying;
};

// A map window showing the map it is given (none unless set; not owned).
class TestMapWindow : public RecordingChild<MapChild> {
public:
    using RecordingChild::RecordingChild;
    ImageMap* OwnedMap() const override { return this->IsBeingDestroyed() ? nullptr : map; }
    ImageMap* map = nullptr;
};

// A text window of the page at path (none unless set).
class TestTextWindow : public RecordingChild<TextChild> {
public:
    using RecordingChild::RecordingChild;
    std::string Path() const override { return path; }
    std::string path;
};

// Puts a test child into the frame's window area as the frame does with a new window, makes it
// the active one and lets the frame count it.
TestMapWindow* AddTestMap(const QString& title);
TestTextWindow* AddTestText(const QString& title);
