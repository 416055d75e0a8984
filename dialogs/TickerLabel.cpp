#include "dialogs/TickerLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {
constexpr int StepMilliseconds = 20;
// About a second from the right edge to the middle for a label as wide as the About box's.
constexpr int StepPixels = 6;
// Room either side of the text, so that its first and last letters are not flush with the edge.
constexpr int SideRoom = 4;
}  // namespace

TickerLabel::TickerLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
{
    setAccessibleName(text);
    timer_.setInterval(StepMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &TickerLabel::Step);
}

int TickerLabel::TextWidth() const
{
    return QFontMetrics(font()).horizontalAdvance(text_);
}

QSize TickerLabel::sizeHint() const
{
    return QSize(TextWidth() + 2 * SideRoom, QFontMetrics(font()).height() + 4);
}

int TickerLabel::RestingLeft() const
{
    return std::max((width() - TextWidth()) / 2, 0);
}

QRect TickerLabel::TextRect() const
{
    const QFontMetrics metrics(font());
    return QRect(RestingLeft() + remaining_, (height() - metrics.height()) / 2, TextWidth(),
                 metrics.height());
}

// The run starts the first time the label is seen; shown again, the text is where it was.
void TickerLabel::showEvent(QShowEvent*)
{
    if (!started_) {
        remaining_ = width() - RestingLeft();
        started_ = true;
    }
    if (remaining_ > 0)
        timer_.start();
}

void TickerLabel::hideEvent(QHideEvent*)
{
    timer_.stop();
}

void TickerLabel::Step()
{
    remaining_ = std::max(remaining_ - StepPixels, 0);
    if (remaining_ == 0)
        timer_.stop();
    update();
}

void TickerLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QRect at = TextRect();
    painter.drawText(at.left(), at.top() + metrics.ascent(), text_);
}
