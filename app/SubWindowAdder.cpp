#include "app/SubWindowAdder.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// What the MDI area gives a sub-window when asked for no flags.
constexpr Qt::WindowFlags kUsualFlags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                        Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

}  // namespace

// A sub-window joining the area is raised under any window that stays on top, and to find those
// the area searches its list of windows once for each window (a cost of the square of their
// number, for each window added: a page of 2 000 maps spent seconds there). A window that stays on
// top itself skips that search; none of ours does, so the flag is taken off again at once, before
// the window is ever shown.
// The title joins only after that: a sub-window measures its title for every part of its frame as
// it joins and as its flags change, and a title bar without a title costs nothing to measure.
QMdiSubWindow* AddSubWindow(QMdiArea& area, QWidget* child)
{
    const QString title = child->windowTitle();
    child->setWindowTitle(QString());
    QMdiSubWindow* sub = area.addSubWindow(child, kUsualFlags | Qt::WindowStaysOnTopHint);
    sub->setWindowFlags(kUsualFlags);
    child->setWindowTitle(title);
    return sub;
}
