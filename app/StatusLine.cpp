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
    const int emptyPaneWidth = fontMetrics().averageCharWidth() * 10;
    for (int number = 102; number <= 104; ++number) {
        QLabel* pane = NewPane(this, number);
        pane->setFixedWidth(emptyPaneWidth);
        addWidget(pane);
    }
}

void StatusLine::SetMessage(const QString& text) {
    message_ = text;
    messagePane_->setText(text);
}

QString StatusLine::Message() const { return message_; }

void StatusLine::ShowMenuHelp(const QString& text) { messagePane_->setText(text.isEmpty() ? message_ : text); }

QString StatusLine::PaneText() const { return messagePane_->text(); }
