#pragma once
// Start-up and shut-down of the program around its event loop.

#include <memory>

#include "workspace/WindowFactories.h"

class MdiFrame;

// Loads the settings (defaults, then the store; drawHandles always 1), makes the frame with its
// menus, toolbar and status line and the window kinds it makes, puts it at the stored rectangle
// when there is one and has the stored tool's button checked shortly after. The frame is not
// shown yet.
std::unique_ptr<MdiFrame> StartUp(WindowFactories factories);

// After the event loop: frees the area clipboard's copy and saves the settings (with the frame
// rectangle last seen). The children have already gone with the frame's close.
void ShutDown();
