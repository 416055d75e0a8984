/*
 * Sets a large bold font once, then paints the text three times at small offsets for a raised
 * look.
 */
#include "dialogs/RaisedCaption.h"

#include <QPainter>

RaisedCaption::RaisedCaption(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    QFont big("Arial");
    big.setPointSize(24);
    big.setBold(true);
    setFont(big);
    setAlignment(Qt::AlignCenter);
    // The offset copies reach 1 pixel above and 2 below the text.
    setMinimumHeight(fontMetrics().height() + 4);
}

void RaisedCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = contentsRect();
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(area.translated(-1, -1), int(alignment()), text());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(area.translated(2, 2), int(alignment()), text());
    // The face comes last so that it covers both edges where they overlap.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, int(alignment()), text());
}
