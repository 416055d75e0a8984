/*
 * Builds a status bar with a stretching message pane and three view panes of fixed width. The
 * message pane serves two sources: SetMessage records its text in message_, while ShowMenuHelp
 * only covers it for a time, so the last message can come back when the help ends.
 */
#include "app/StatusLine.h"

#include <QLabel>

namespace {

QLabel* NewPane(QWidget* parent, const char* name)
{
    auto* pane = new QLabel(parent);
    pane->setObjectName(QLatin1String(name));
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Plain text keeps Qt from reading a message or path that contains tags as rich text.
    pane->setTextFormat(Qt::PlainText);
    return pane;
}

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusLine"));
    setSizeGripEnabled(true);
    messagePane_ = NewPane(this, "messagePane");
    // Keeps a long message from widening the frame.
    messagePane_->setMinimumWidth(1);
    // The stretch factor of 1 gives this pane the width the fixed view panes leave over.
    addWidget(messagePane_, 1);
    // Wide enough for "4000, 3000" and "1600 %" without the line jumping as the pointer moves.
    const int viewPaneWidth = fontMetrics().averageCharWidth() * 14;
    const char* const names[3] = {"zoomPane", "positionPane", "sizePane"};
    for (int i = 0; i < 3; ++i) {
        QLabel* pane = NewPane(this, names[i]);
        pane->setFixedWidth(viewPaneWidth);
        addWidget(pane);
        viewPanes_[i] = pane;
    }
}

void StatusLine::SetMessage(const QString& text)
{
    message_ = text;
    // Shown at once, even over a menu help text.
    messagePane_->setText(text);
}

QString StatusLine::Message() const
{
    return message_;
}

void StatusLine::ShowMenuHelp(const QString& text)
{
    // An empty text means the help has ended and brings back the recorded message; message_ itself
    // is not changed here.
    messagePane_->setText(text.isEmpty() ? message_ : text);
}

QString StatusLine::PaneText() const
{
    return messagePane_->text();
}

void StatusLine::SetViewPanes(const QString& zoom, const QString& position, const QString& size)
{
    viewPanes_[0]->setText(zoom);
    viewPanes_[1]->setText(position);
    viewPanes_[2]->setText(size);
}
