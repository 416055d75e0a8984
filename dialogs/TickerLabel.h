#pragma once
// A one-line label whose text runs in from the right edge and comes to rest in the middle,
// whole. The label is never narrower than its text, so once at rest the text is all there to
// be read.

#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

class TickerLabel : public QWidget {
    Q_OBJECT
public:
    TickerLabel(const QString& text, QWidget* parent);

    QString text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Where the text stands now, in the label's coordinates.
    QRect TextRect() const;
    // The text is still on its way in.
    bool IsRunning() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Step();
    int TextWidth() const;
    int RestingLeft() const;

    QString text_;
    int remaining_ = 0;  // pixels the text still has to travel to its resting place
    bool started_ = false;
    QTimer timer_;
};
