#pragma once
// A shown frame window for tests that need the shell around them (the MDI area, menus, toolbar,
// status line). The settings record is reset to its defaults first.

#include <memory>

#include "app/MdiFrame.h"
#include "app/ProgramWindows.h"

// The frame makes the program's own windows unless the test hands it others.
std::unique_ptr<MdiFrame> MakeTestFrame(WindowFactories factories = ProgramWindowFactories());

// Runs the event loop until all posted messages and deferred deletions are done.
void DrainEvents();

// The open child of the test frame shown with this title, or none: the tests look windows up by
// what the user sees, which the program itself never does.
ChildWindow* WindowTitled(const QString& title);
