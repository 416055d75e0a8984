/*
 * Builds Qt mouse events by hand and sends them directly to the target widget, so each call
 * returns after the widget has handled them. The gestures are made of presses, moves and releases
 * that share held_, the buttons now down.
 */
#include "MouseScript.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

void MouseScript::Send(int type, QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const QPointF local(p);
    // held_ becomes the event's buttons(), which is how a widget tells a drag from a hover.
    QMouseEvent event(QEvent::Type(type), local, target_.mapToGlobal(local), button, held_, modifiers);
    QCoreApplication::sendEvent(&target_, &event);
}

void MouseScript::Move(QPoint p)
{
    Send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoModifier);
}

void MouseScript::Press(QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Changed before sending: in Qt a press already counts its button as held, and a release no
    // longer does.
    held_ |= button;
    Send(QEvent::MouseButtonPress, p, button, modifiers);
}

void MouseScript::Release(QPoint p, Qt::MouseButton button)
{
    held_ &= ~Qt::MouseButtons(button);
    Send(QEvent::MouseButtonRelease, p, button, Qt::NoModifier);
}

void MouseScript::DoubleClick(QPoint p)
{
    Press(p);
    Release(p);
    // Qt delivers a double click in place of the second press, so the button is marked as held
    // here.
    held_ |= Qt::LeftButton;
    Send(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::NoModifier);
    Release(p);
}

void MouseScript::Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers)
{
    Move(from);
    Press(from, Qt::LeftButton, modifiers);
    Move(to);
    Release(to);
}

void MouseScript::Click(QPoint p, Qt::MouseButton button)
{
    Press(p, button);
    Release(p, button);
}
