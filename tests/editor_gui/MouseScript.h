#pragma once
// Synthetic mouse input sent straight to a widget, with the button state a real pointer
// carries (a move during a drag says the left button is down).

#include <QPoint>
#include <Qt>

class QWidget;

class MouseScript {
public:
    explicit MouseScript(QWidget& target) : target_(target) {}

    void Move(QPoint p);
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClick(QPoint p);

    // Hover to from, press, move to to, release there.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton);

private:
    void Send(int type, QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    QWidget& target_;
    Qt::MouseButtons held_ = Qt::NoButton;
};
