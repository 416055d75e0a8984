#pragma once
// Waits until a top-level window is on the screen and painted once: the end of a start-up as
// the user sees it.

#include <QApplication>
#include <QWidget>
#include <QWindow>

inline void WaitUntilShown(QWidget& window)
{
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();  // the first paint
}
