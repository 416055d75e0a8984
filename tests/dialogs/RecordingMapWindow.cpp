#include "tests/dialogs/RecordingMapWindow.h"

#include <QCoreApplication>
#include <algorithm>

void RecordingMapWindow::DeliverPosted() { QCoreApplication::sendPostedEvents(this); }

bool RecordingMapWindow::Received(int command) const {
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

bool RecordingMapWindow::Received(QEvent::Type message) const {
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}
