#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

#include "app/Commands.h"
#include "app/Shell.h"
#include "tests/app/TestChildWindow.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestFrame.h"

namespace {

class ChildWindowTest : public ::testing::Test {
protected:
    ScriptedPrompts prompts;
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
};

}  // namespace

TEST_F(ChildWindowTest, CloseBoxAsksTheWindowAndARefusalKeepsItOpen) {
    TestChildWindow* child = AddTestChild(QStringLiteral("EditHtm"), QStringLiteral("t"));
    QPointer<QMdiSubWindow> sub = child->SubWindow();
    child->closeAllowed = false;
    sub->close();
    DrainEvents();
    ASSERT_FALSE(sub.isNull()) << "a refused close must not delete the sub-window";
    EXPECT_EQ(child->closeRequests, 1);
    EXPECT_EQ(child->destroyingCalls, 0);
    EXPECT_EQ(ChildWindows().size(), 1);

    child->closeAllowed = true;
    sub->close();
    EXPECT_EQ(child->destroyingCalls, 1);
    EXPECT_TRUE(ChildWindows().isEmpty()) << "gone from the area at once";
    DrainEvents();
    EXPECT_TRUE(sub.isNull()) << "and deleted once the event loop has run";
}

TEST_F(ChildWindowTest, DestroyWindowRunsItsCleanUpOnceAndNeverAsks) {
    TestChildWindow* child = AddTestChild(QStringLiteral("OneMap"), QStringLiteral("m"));
    child->DestroyWindow();
    child->DestroyWindow();
    EXPECT_EQ(child->destroyingCalls, 1);
    EXPECT_EQ(child->closeRequests, 0);
    EXPECT_TRUE(child->IsBeingDestroyed());
    EXPECT_EQ(ActiveChild(), nullptr);
}

TEST_F(ChildWindowTest, ArrangeIconsLinesTheMinimisedWindowsUpAlongTheBottom) {
    TestChildWindow* first = AddTestChild(QStringLiteral("OneMap"), QStringLiteral("a"));
    TestChildWindow* open = AddTestChild(QStringLiteral("OneMap"), QStringLiteral("b"));
    TestChildWindow* second = AddTestChild(QStringLiteral("EditHtm"), QStringLiteral("c"));
    first->Minimize();
    second->Minimize();
    first->SubWindow()->move(200, 10);
    second->SubWindow()->move(50, 50);
    const QPoint openAt = open->SubWindow()->pos();
    SendCommand(frame.get(), CMD_ARRANGE_ICONS);

    const int bottom = MdiClient()->viewport()->height();
    const QRect a = first->SubWindow()->geometry();
    const QRect c = second->SubWindow()->geometry();
    EXPECT_EQ(a.topLeft(), QPoint(0, bottom - a.height()));
    EXPECT_EQ(c.topLeft(), QPoint(a.width(), bottom - c.height())) << "next to the first, in creation order";
    EXPECT_EQ(open->SubWindow()->pos(), openAt) << "a window that is not minimised stays";
}
