/*
 * Hands over the window's queued events on demand and looks up which calls it recorded.
 */
#include "tests/dialogs/RecordingMapWindow.h"

#include <QCoreApplication>
#include <algorithm>

void RecordingMapWindow::DeliverPosted()
{
    QCoreApplication::sendPostedEvents(this);
}

bool RecordingMapWindow::Received(Call call) const
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}
