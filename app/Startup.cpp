#include "app/Startup.h"

#include <QCoreApplication>
#include <QEvent>

#include "app/MdiFrame.h"
#include "app/SettingsStore.h"
#include "editor/AreaClipboard.h"
#include "model/AppSettings.h"

std::unique_ptr<MdiFrame> StartUp(WindowFactories factories) {
    appSettings = AppSettings{};
    ClearAreaClipboard();
    LoadSettings();
    appSettings.drawHandles = 1;

    auto frame = std::make_unique<MdiFrame>(std::move(factories));
    if (!appSettings.frameRect.IsEmpty()) frame->MoveToStoredRect(appSettings.frameRect);
    frame->StartStoredToolTimer();
    return frame;
}

void ShutDown() {
    // Children destroyed during the last turn of the loop are deleted now, before the records
    // they may still point into are released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ClearAreaClipboard();
    SaveSettings();
}
