/*
 * Builds a shown 800 x 600 frame on default settings, and gives tests the means to settle its
 * events and find its child windows by title.
 */
#include "tests/support/TestFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "model/AppSettings.h"
#include "workspace/ChildWindow.h"

std::unique_ptr<MdiFrame> MakeTestFrame(WindowFactories factories)
{
    appSettings = AppSettings{};
    SetDefaultSettings();
    auto frame = std::make_unique<MdiFrame>(std::move(factories));
    frame->resize(800, 600);
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame.get()))
        qWarning("the test frame was not exposed");
    return frame;
}

void DrainEvents()
{
    // Handling one event can post another, hence several rounds. Deferred deletions are sent
    // explicitly because processEvents may leave them pending.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

ChildWindow* WindowTitled(const QString& title)
{
    if (TheFrame() == nullptr)
        return nullptr;
    for (ChildWindow* child : TheFrame()->Windows())
        if (child->Title() == title)
            return child;
    return nullptr;
}
