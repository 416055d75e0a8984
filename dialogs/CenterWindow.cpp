#include "dialogs/CenterWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

Point CenteredDialogPosition(const Rect& owner, bool ownerIsDesktop, const Rect& dialog, int screenWidth,
                             int screenHeight)
{
    const int w = dialog.Width();
    const int h = dialog.Height();
    const int dx = (owner.Width() - w) / 2;
    const int dy = (owner.Height() - h) / 2;
    int x;
    int y;
    if (dx < 0 || dy < 0) {
        // Centring on an owner smaller than the dialog would push the dialog off its owner's
        // edges anyway; the screen is the better reference then.
        x = ownerIsDesktop ? dx : (screenWidth - w) / 2;
        y = ownerIsDesktop ? dy : (screenHeight - h) / 2;
        x = std::max(x, 0);
        y = std::max(y, 0);
    } else {
        x = owner.left + dx;
        y = owner.top + dy;
    }
    x = (x + 4) & ~7;
    return Point{x, y};
}

namespace {

Rect ToRect(const QRect& r)
{
    return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

void CenterWindow(QWidget* owner, QWidget* dialog, bool repaint)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect();
    // A dialog is owned by a top-level window even when a child window opened it, so it is
    // centred over that top-level window.
    const QWidget* ownerWindow = owner ? owner->window() : nullptr;
    const Rect ownerRect = ToRect(ownerWindow ? ownerWindow->frameGeometry() : screenRect);
    const Rect dialogRect = ToRect(dialog->frameGeometry());
    const Point at = CenteredDialogPosition(ownerRect, ownerWindow == nullptr, dialogRect, screenRect.width(),
                                            screenRect.height());
    dialog->move(at.x, at.y);
    if (repaint && dialog->isVisible())
        dialog->update();
}
