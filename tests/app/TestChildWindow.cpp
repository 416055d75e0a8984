/*
 * Creates a recording map or text window, adds it to the frame's area, makes it active and has the
 * frame take note of it. A frame must already exist, since the window is built on TheFrame().
 */
#include "tests/app/TestChildWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "tests/support/TestFrame.h"

namespace {

template <class Window>
Window* AddToFrame(const QString& title)
{
    MdiFrame& frame = *TheFrame();
    auto* child = new Window(frame, title);
    QMdiSubWindow* sub = frame.Area()->addSubWindow(child);
    sub->resize(300, 200);
    sub->show();
    frame.Area()->setActiveSubWindow(sub);
    // Count first, then refresh: the toolbar goes by the last count.
    frame.CountWindows();
    frame.RefreshToolbar();
    DrainEvents();
    return child;
}

}  // namespace

TestMapWindow* AddTestMap(const QString& title)
{
    return AddToFrame<TestMapWindow>(title);
}

TestTextWindow* AddTestText(const QString& title)
{
    return AddToFrame<TestTextWindow>(title);
}
