#pragma once
// A one-line label whose text runs from right to left across it, over and over.

#include <QString>
#include <QTimer>
#include <QWidget>

class TickerLabel : public QWidget {
    Q_OBJECT
public:
    TickerLabel(const QString& text, QWidget* parent);

    QString text() const { return text_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Step();

    QString text_;
    int offset_ = 0;   // pixels the text has moved left from the right edge
    bool started_ = false;
    QTimer timer_;
};
