#include "editor/qt/MapClientView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "editor/qt/MapWindow.h"

MapClientView::MapClientView(MapWindow& window) : QWidget(&window), window_(window)
{
    // Every paint copies the whole picture rectangle itself, white included, so Qt need not
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // hover selection needs moves with no button down
    setFocusPolicy(Qt::NoFocus);
}

void MapClientView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    window_.PaintClient(painter);
}

void MapClientView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    window_.ClientResized();
}

void MapClientView::mouseMoveEvent(QMouseEvent* event)
{
    window_.ClientMouseMove(*event);
}
void MapClientView::mousePressEvent(QMouseEvent* event)
{
    window_.ClientMousePress(*event);
}
void MapClientView::mouseReleaseEvent(QMouseEvent* event)
{
    window_.ClientMouseRelease(*event);
}
void MapClientView::mouseDoubleClickEvent(QMouseEvent* event)
{
    window_.ClientMouseDoubleClick(*event);
}
void MapClientView::wheelEvent(QWheelEvent* event)
{
    window_.ClientWheel(*event);
}
void MapClientView::leaveEvent(QEvent*)
{
    window_.ClientLeft();
}
