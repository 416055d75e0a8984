#include "app/Startup.h"

#include <QApplication>
#include <QEvent>

#include "app/FrameStyle.h"
#include "app/MdiFrame.h"
#include "app/SettingsStore.h"
#include "editor/AreaClipboard.h"
#include "model/AppSettings.h"

std::unique_ptr<MdiFrame> StartUp(WindowFactories factories)
{
    appSettings = AppSettings{};
    ClearAreaClipboard();
    LoadSettings();
    appSettings.drawHandles = 1;

    // Before any bar is made: the style decides when their extension icons are read. The style
    // chosen (by the platform, -style or QT_STYLE_OVERRIDE) stays the base.
    if (qobject_cast<FrameStyle*>(QApplication::style()) == nullptr)
        QApplication::setStyle(new FrameStyle(QApplication::style()->name()));
    auto frame = std::make_unique<MdiFrame>(std::move(factories));
    if (!appSettings.frameRect.IsEmpty())
        frame->MoveToStoredRect(appSettings.frameRect);
    frame->StartStoredToolTimer();
    return frame;
}

void ShutDown()
{
    // Children destroyed during the last turn of the loop are deleted now, before the records
    // they may still point into are released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ClearAreaClipboard();
    SaveSettings();
}
