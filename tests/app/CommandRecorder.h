#pragma once
// Catches the commands posted or sent to an object (the frame) before it handles them, so a test
// sees what a button would do without it being done.

#include <QList>
#include <QObject>

#include "app/Messages.h"

class CommandRecorder : public QObject {
public:
    explicit CommandRecorder(QObject* target) : target_(target) { target->installEventFilter(this); }
    ~CommandRecorder() override {
        if (target_ != nullptr) target_->removeEventFilter(this);
    }

    QList<WParam> commands;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != WM_COMMAND_EVENT) return false;
        commands << static_cast<WindowMessage*>(event)->wParam();
        return true;
    }

private:
    QObject* target_;
};
