#pragma once
// Puts a child widget into the MDI area as a new sub-window with the usual title bar and buttons,
// at a cost that does not grow with the number of windows already there.

class QMdiArea;
class QMdiSubWindow;
class QWidget;

QMdiSubWindow* AddSubWindow(QMdiArea& area, QWidget* child);
