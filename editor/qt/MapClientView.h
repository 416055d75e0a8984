#pragma once
// The client area of a map window: the part between the scroll bars where the picture is
// shown and the mouse is used. It holds no state of its own; every event goes to its window.

#include <QWidget>

class MapWindow;

class MapClientView : public QWidget {
    Q_OBJECT

public:
    explicit MapClientView(MapWindow& window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    MapWindow& window_;
};
