#pragma once
// Placing a dialog over the window that opened it. The arithmetic is a plain function so that
// the odd cases (a dialog larger than its owner, a left edge snapped to a multiple of 8) can be
// checked without any window.

#include "platform/Geometry.h"

class QWidget;

// Top-left corner for a dialog of the given outer rectangle centred over `owner` (both in screen
// coordinates). When the dialog does not fit inside the owner it is centred on the screen
// instead, unless the owner is the desktop itself, and it never lands at a negative position.
// The left edge is then rounded to the nearest multiple of 8 (a remainder of 4 rounds up).
Point CenteredDialogPosition(const Rect& owner, bool ownerIsDesktop, const Rect& dialog, int screenWidth,
                             int screenHeight);

// Moves `dialog` (a top-level window) to CenteredDialogPosition over `owner`, or over the
// primary screen when owner is nullptr. Repaints at once when `repaint` is set.
void CenterWindow(QWidget* owner, QWidget* dialog, bool repaint);
