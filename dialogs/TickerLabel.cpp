#include "dialogs/TickerLabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int StepMilliseconds = 30;
}

TickerLabel::TickerLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setAccessibleName(text);
    timer_.setInterval(StepMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &TickerLabel::Step);
}

QSize TickerLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text_), metrics.height() + 4);
}

// The ticker only runs while somebody can see it. It starts with the text whole at the left
// edge, so the first look at the box reads it at once.
void TickerLabel::showEvent(QShowEvent*) {
    if (!started_) {
        offset_ = width();
        started_ = true;
    }
    timer_.start();
}
void TickerLabel::hideEvent(QHideEvent*) { timer_.stop(); }

void TickerLabel::Step() {
    const int travel = width() + QFontMetrics(font()).horizontalAdvance(text_);
    offset_ = travel > 0 ? (offset_ + 1) % travel : 0;
    update();
}

void TickerLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
    painter.drawText(width() - offset_, baseline, text_);
}
