#include "tests/app/TestChildWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/Shell.h"
#include "tests/support/TestFrame.h"

TestChildWindow* AddTestChild(const QString& className, const QString& title) {
    auto* child = new TestChildWindow(className, title);
    QMdiSubWindow* sub = MdiClient()->addSubWindow(child);
    sub->resize(300, 200);
    sub->show();
    MdiClient()->setActiveSubWindow(sub);
    PostMessage(FrameWindow(), UM_CHILDCREATED);
    DrainEvents();
    return child;
}
