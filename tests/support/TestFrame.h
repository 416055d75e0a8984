#pragma once
// A shown frame window for tests that need the shell around them (the MDI area, menus, toolbar,
// status line). The settings record is reset to its defaults first.

#include <memory>

#include "app/MdiFrame.h"

std::unique_ptr<MdiFrame> MakeTestFrame();

// Runs the event loop until all posted messages and deferred deletions are done.
void DrainEvents();
