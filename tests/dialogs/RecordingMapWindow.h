#pragma once
// A stand-in for the map window that records the commands and messages posted to it, so the
// tests can see what the dialogs ask of the map window without one being built.

#include <QString>
#include <vector>

#include "app/ChildWindow.h"

class RecordingMapWindow : public ChildWindow {
    Q_OBJECT
public:
    QString ClassName() const override { return "OneMap"; }
    void HandleCommand(int id, WParam, LParam) override { commands.push_back(id); }
    bool HandleMessage(WindowMessage& message) override {
        messages.push_back(message.type());
        return true;
    }

    // Delivers what was posted so far.
    void DeliverPosted();
    bool Received(int command) const;
    bool Received(QEvent::Type message) const;

    std::vector<int> commands;
    std::vector<QEvent::Type> messages;
};
