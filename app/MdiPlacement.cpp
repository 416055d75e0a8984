#include "app/MdiPlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>

QRect StaggeredGeometry(const QSize& area, int step, int index)
{
    step = std::max(step, 1);
    const int steps = std::max(area.height() / (3 * step), 0);
    // A narrow area keeps at least half its width for the window.
    const int width = std::max(area.width() - steps * step, std::max(area.width() / 2, 1));
    const int height = std::max(area.height() - steps * step, 1);
    const int offset = step * (std::max(index, 0) % (steps + 1));
    const int x = std::clamp(offset, 0, std::max(area.width() - width, 0));
    return QRect(x, offset, width, height);
}

void PlaceStaggered(QMdiSubWindow& sub, int index, int reservedBottom)
{
    QMdiArea* area = sub.mdiArea();
    if (area == nullptr)
        return;
    if (sub.isMaximized())
        sub.showNormal();
    const int step = sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &sub);
    QSize space = area->viewport()->size();
    // An area too low to spare the room keeps it all for the window.
    if (space.height() - reservedBottom >= 3 * step)
        space.rheight() -= reservedBottom;
    sub.setGeometry(StaggeredGeometry(space, step, index));
}
