#pragma once
// Many windows made in one go (every map of a page): while a WindowBatch lives, the workspace keeps
// each new child off screen and unable to become active, and shows them all together when the
// outermost batch ends, the last one made active, the window count and the toolbar brought up to
// date once. One at a time, each new window would be activated over, and repaint the title of,
// every window before it: a cost that grows with the square of their number.

#include "workspace/Workspace.h"

class WindowBatch {
public:
    explicit WindowBatch(Workspace& workspace) : workspace_(workspace) { workspace_.BeginWindowBatch(); }
    ~WindowBatch() { workspace_.EndWindowBatch(); }
    WindowBatch(const WindowBatch&) = delete;
    WindowBatch& operator=(const WindowBatch&) = delete;

private:
    Workspace& workspace_;
};
