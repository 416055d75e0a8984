#include "app/StatusLine.h"

#include <QLabel>

namespace {

QLabel* NewPane(QWidget* parent, int number) {
    auto* pane = new QLabel(parent);
    pane->setObjectName(QStringLiteral("pane%1").arg(number));
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pane->setTextFormat(Qt::PlainText);
    return pane;
}

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusLine"));
    setSizeGripEnabled(true);
    messagePane_ = NewPane(this, 101);
    // Keeps a long message from widening the frame.
    messagePane_->setMinimumWidth(1);
    addWidget(messagePane_, 1);
    // Wide enough for "4000, 3000" and "1600 %" without the line jumping as the pointer moves.
    const int viewPaneWidth = fontMetrics().averageCharWidth() * 14;
    for (int number = 102; number <= 104; ++number) {
        QLabel* pane = NewPane(this, number);
        pane->setFixedWidth(viewPaneWidth);
        addWidget(pane);
        viewPanes_[number - 102] = pane;
    }
}

void StatusLine::SetMessage(const QString& text) {
    message_ = text;
    messagePane_->setText(text);
}

QString StatusLine::Message() const { return message_; }

void StatusLine::ShowMenuHelp(const QString& text) { messagePane_->setText(text.isEmpty() ? message_ : text); }

QString StatusLine::PaneText() const { return messagePane_->text(); }

void StatusLine::SetViewPanes(const QString& zoom, const QString& position, const QString& size) {
    viewPanes_[0]->setText(zoom);
    viewPanes_[1]->setText(position);
    viewPanes_[2]->setText(size);
}

QString StatusLine::PaneText(int number) const {
    if (number == 101) return messagePane_->text();
    if (number >= 102 && number <= 104) return viewPanes_[number - 102]->text();
    return QString();
}
