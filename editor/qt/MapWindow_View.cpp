// Size, scroll bars and painting of the client area.

#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

#include "editor/MapEditor.h"
#include "editor/qt/MapClientView.h"
#include "editor/qt/MapWindow.h"
#include "editor/qt/PainterDrawTarget.h"
#include "editor/qt/ScrollBarActions.h"
#include "model/ImageMap.h"

void MapWindow::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    // A resize delivered to the window itself (re-applying its size after a picture load)
    // reaches the client area's numbers through here as well.
    ClientResized();
}

void MapWindow::ClientResized()
{
    if (!editor_)
        return;
    ratio_ = view_->devicePixelRatio();
    editor_->SetDevicePixelRatio(ratio_);
    editor_->Resize(DeviceExtent(view_->width()), DeviceExtent(view_->height()));
}

Point MapWindow::DevicePoint(const QPointF& position) const
{
    return Point{int(std::floor(position.x() * ratio_)), int(std::floor(position.y() * ratio_))};
}

int MapWindow::DeviceExtent(int points) const
{
    return int(std::ceil(points * ratio_));
}

QPoint MapWindow::PointsOf(Point device) const
{
    return QPoint(int(std::floor(device.x / ratio_)), int(std::floor(device.y / ratio_)));
}

void MapWindow::PaintClient(QPainter& painter)
{
    // A window moved to a screen of another density learns it here, and sizes itself anew
    // once this paint is done.
    if (view_->devicePixelRatio() != ratio_)
        QTimer::singleShot(0, this, [this] {
            ClientResized();
            view_->update();
        });
    // The editor paints in device pixels: undoing the painter's own scale puts each of its
    // pixels on one device pixel, unsmoothed.
    if (ratio_ != 1.0)
        painter.scale(1.0 / ratio_, 1.0 / ratio_);
    PainterDrawTarget target(painter);
    if (editor_)
        editor_->Paint(target);
    else
        target.FillBackground(Rect{0, 0, DeviceExtent(view_->width()), DeviceExtent(view_->height())});
}

QScrollBar& MapWindow::BarOf(ScrollAxis axis) const
{
    return axis == ScrollAxis::Horizontal ? *hBar_ : *vBar_;
}

void MapWindow::ConnectScrollBar(QScrollBar& bar, ScrollAxis axis)
{
    bar.setSingleStep(MapScroller::kLineStep);
    // The window's own bars never take the keyboard: Ctrl+C, Ctrl+V and Delete stay the map's.
    bar.setFocusPolicy(Qt::NoFocus);
    const auto position = [this, axis] {
        return axis == ScrollAxis::Horizontal ? editor_->State().hScrollPos : editor_->State().vScrollPos;
    };
    // The arithmetic owns the position: the bar shows what it says, never moves on its own.
    connect(&bar, &QAbstractSlider::actionTriggered, this, [this, &bar, axis, position](int action) {
        if (settingBar_ || !editor_)
            return;
        const ScrollAction scroll =
            ScrollActionFor(QAbstractSlider::SliderAction(action), bar.isSliderDown());
        if (scroll == ScrollAction::ThumbTrack)
            return;  // the thumb follows the pointer; the view waits for the release
        editor_->Scroll(axis, scroll);
        bar.setSliderPosition(position());
    });
    // A value put straight into the bar (its context menu's "Scroll here") is a jump of the
    // thumb; actions and the window's own settings arrive with the value already in step.
    connect(&bar, &QAbstractSlider::valueChanged, this, [this, &bar, axis, position](int value) {
        if (settingBar_ || !editor_ || bar.isSliderDown())
            return;
        if (value == position())
            return;
        editor_->Scroll(axis, ScrollAction::ThumbPosition, value);
        bar.setValue(position());  // a jump the view refused leaves the bar where the view is
    });
    connect(&bar, &QAbstractSlider::sliderReleased, this, [this, &bar, axis] {
        if (settingBar_ || !editor_)
            return;
        editor_->Scroll(axis, ScrollAction::ThumbPosition, bar.sliderPosition());
        editor_->Scroll(axis, ScrollAction::EndScroll);
    });
}

void MapWindow::SetScrollBar(ScrollAxis axis, const ScrollBarSetting& setting)
{
    QScrollBar& bar = BarOf(axis);
    settingBar_ = true;
    const QSignalBlocker blocker(bar);
    if (setting.enabled && !setting.Needed()) {
        bar.hide();
    } else {
        // A classic bar's range includes its page; Qt's range is that of the thumb's top.
        const int last = setting.page > 0 ? setting.maximum - setting.page + 1 : setting.maximum;
        bar.setRange(setting.minimum, std::max(setting.minimum, last));
        bar.setPageStep(setting.page);
        bar.setValue(setting.position);
        bar.setEnabled(setting.enabled);
        bar.show();
    }
    settingBar_ = false;
}

void MapWindow::ScrollContents(int dx, int dy)
{
    // Qt scrolls by whole points; a shift of device pixels that is none is painted afresh.
    const int ratio = int(ratio_);
    if (ratio == ratio_ && dx % ratio == 0 && dy % ratio == 0)
        view_->scroll(dx / ratio, dy / ratio);
    else
        view_->update();
}
