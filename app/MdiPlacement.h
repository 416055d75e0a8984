#pragma once
// Where a child window goes in the MDI area when nobody chose a place: one step (a title bar's
// height) further down and to the right than the one before, wrapping back to the top-left
// corner after a third of the area's height, each window as large as the area less the room its
// steps take. New windows and "&Cascade" both follow it, so the title bars stay in reach.

#include <QRect>
#include <QSize>

class QMdiSubWindow;

// The geometry, inside an area of the given size, of the window in slot index (0, 1, 2 ...),
// staggered by step pixels.
QRect StaggeredGeometry(const QSize& area, int step, int index);

// Puts the sub-window (restored first when maximised) into that slot of its MDI area, leaving
// the bottom reservedBottom pixels free (for a row of minimised windows).
void PlaceStaggered(QMdiSubWindow& sub, int index, int reservedBottom = 0);
