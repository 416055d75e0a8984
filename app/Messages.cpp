/*
 * Carries a message number and two parameters over Qt's event system, queued or delivered at once.
 */
#include "app/Messages.h"

#include <QCoreApplication>
#include <QObject>

WindowMessage::WindowMessage(QEvent::Type type, WParam wParam, LParam lParam)
    : QEvent(type), wParam_(wParam), lParam_(lParam) {}

void PostMessage(QObject* target, QEvent::Type type, WParam wParam, LParam lParam) {
    if (target == nullptr) return;
    // The event queue takes ownership and deletes the event, so it must be on the heap.
    QCoreApplication::postEvent(target, new WindowMessage(type, wParam, lParam));
}

LParam SendMessage(QObject* target, QEvent::Type type, WParam wParam, LParam lParam) {
    if (target == nullptr) return 0;
    // sendEvent leaves ownership here, so a local works and its result outlives the delivery.
    WindowMessage message(type, wParam, lParam);
    QCoreApplication::sendEvent(target, &message);
    return message.result();
}
