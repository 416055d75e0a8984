/*
 * Opens child windows in the MDI frame, closes, destroys and arranges them, and checks the outcome
 * through sub-window geometry and through the counters that the test children keep. The fixture
 * builds a new frame for each test, reached both through its own pointer and through TheFrame().
 * Deletion of a closed window waits for the event loop, so where DrainEvents() stands matters:
 * checks before it see what holds at once, checks after it see the settled state.
 */
#include <gtest/gtest.h>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "tests/app/TestChildWindow.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestFrame.h"
#include "workspace/ChildWindow.h"
#include "workspace/Commands.h"

namespace {

// Members are built in the order written and destroyed in reverse, so the scripted prompts exist
// before the frame and outlast it. Keep that order when adding members.
class ChildWindowTest : public ::testing::Test {
protected:
    ScriptedPrompts prompts;
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
};

}  // namespace

TEST_F(ChildWindowTest, CloseBoxAsksTheWindowAndARefusalKeepsItOpen)
{
    auto* child = AddTestText(QStringLiteral("t"));
    // A QPointer turns null when its object is deleted, which lets the test tell a sub-window that
    // is merely closed from one that is gone.
    QPointer<QMdiSubWindow> sub = child->SubWindow();
    child->closeAllowed = false;
    sub->close();
    // Drained before the check, so that a deletion wrongly queued by the refused close would have
    // happened by now and shown up as a null pointer.
    DrainEvents();
    ASSERT_FALSE(sub.isNull()) << "a refused close must not delete the sub-window";
    EXPECT_EQ(child->closeRequests, 1);
    EXPECT_EQ(child->destroyingCalls, 0);
    EXPECT_EQ(TheFrame()->Windows().size(), 1);

    child->closeAllowed = true;
    sub->close();
    // Read before the event loop runs: the child still exists here, but it goes with its
    // sub-window in the drain below, after which only the QPointer may be asked.
    EXPECT_EQ(child->destroyingCalls, 1);
    EXPECT_TRUE(TheFrame()->Windows().isEmpty()) << "gone from the area at once";
    DrainEvents();
    EXPECT_TRUE(sub.isNull()) << "and deleted once the event loop has run";
}

TEST_F(ChildWindowTest, DestroyWindowRunsItsCleanUpOnceAndNeverAsks)
{
    auto* child = AddTestMap(QStringLiteral("m"));
    child->DestroyWindow();
    // The second call comes while the window is destroyed but not yet deleted. It must be
    // harmless, so the count below stays at one.
    child->DestroyWindow();
    EXPECT_EQ(child->destroyingCalls, 1);
    EXPECT_EQ(child->closeRequests, 0);
    EXPECT_TRUE(child->IsBeingDestroyed());
    EXPECT_EQ(TheFrame()->ActiveChild(), nullptr);
}

TEST_F(ChildWindowTest, ArrangeIconsLinesTheMinimisedWindowsUpAlongTheBottom)
{
    auto* first = AddTestMap(QStringLiteral("a"));
    auto* open = AddTestMap(QStringLiteral("b"));
    auto* second = AddTestText(QStringLiteral("c"));
    first->Minimize();
    second->Minimize();
    // Both minimised windows are put at odd places first, so that finding them in the row
    // afterwards can only be the command's work.
    first->SubWindow()->move(200, 10);
    second->SubWindow()->move(50, 50);
    const QPoint openAt = open->SubWindow()->pos();
    frame->Command(CMD_ARRANGE_ICONS);

    const int bottom = TheFrame()->Area()->viewport()->height();
    const QRect a = first->SubWindow()->geometry();
    const QRect c = second->SubWindow()->geometry();
    // Each icon stands on the bottom edge by its own height: in an area 500 high, one 30 high has
    // its top at 470. The second starts where the width of the first ends.
    EXPECT_EQ(a.topLeft(), QPoint(0, bottom - a.height()));
    EXPECT_EQ(c.topLeft(), QPoint(a.width(), bottom - c.height())) << "next to the first, in creation order";
    EXPECT_EQ(open->SubWindow()->pos(), openAt) << "a window that is not minimised stays";
}

namespace {

bool Inside(const QRect& outer, const QRect& inner)
{
    return outer.contains(inner);
}

}  // namespace

// New windows are staggered down and to the right, each inside the area: no window starts
// partly outside it, and none hides the title bar of the one before.
TEST_F(ChildWindowTest, NewWindowsAreStaggeredInsideTheArea)
{
    const QRect space = TheFrame()->Area()->viewport()->rect();
    QList<QRect> placed;
    for (int i = 0; i < 3; ++i) {
        frame->Command(CMD_NEW_MAP);
        DrainEvents();
        // The newest window is the last in the list. Its geometry is copied now, so the checks
        // below compare the places at which the windows first appeared.
        placed << TheFrame()->Windows().last()->SubWindow()->geometry();
    }
    for (int i = 0; i < placed.size(); ++i) {
        const QRect& r = placed[i];
        EXPECT_TRUE(Inside(space, r))
            << "window " << i << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
            << ", area " << space.width() << "x" << space.height();
        // Staying inside the area would be easy for a tiny window, so at least half the area's
        // width and height is asked for as well.
        EXPECT_GE(r.width(), space.width() / 2) << "window " << i;
        EXPECT_GE(r.height(), space.height() / 2) << "window " << i;
    }
    EXPECT_GT(placed[1].top(), placed[0].top());
    EXPECT_GT(placed[2].top(), placed[1].top());
    EXPECT_GT(placed[1].left(), placed[0].left());
}

// Close All empties the area; the next window starts in the top-left corner again instead of
// one step below the last of the closed ones. Closing one of several keeps the stagger going.
TEST_F(ChildWindowTest, AfterCloseAllTheNextWindowStartsInTheCorner)
{
    for (int i = 0; i < 3; ++i)
        frame->Command(CMD_NEW_MAP);
    DrainEvents();
    const QPoint third = TheFrame()->Windows().last()->SubWindow()->pos();
    // Without this the test would prove nothing: if the third window already stood in the corner,
    // finding the next one there would not show that the stagger had started again.
    ASSERT_NE(third, QPoint(0, 0));
    frame->Command(CMD_CLOSE_ALL);
    DrainEvents();
    ASSERT_TRUE(TheFrame()->Windows().isEmpty());
    frame->Command(CMD_NEW_MAP);
    DrainEvents();
    ASSERT_EQ(TheFrame()->Windows().size(), 1);
    const QPoint first = TheFrame()->Windows().first()->SubWindow()->pos();
    EXPECT_EQ(first, QPoint(0, 0)) << "have " << first.x() << "," << first.y() << ", want the corner";
    frame->Command(CMD_NEW_MAP);
    DrainEvents();
    // Only the vertical step is checked here. It shows that the restart put the stagger back to
    // its beginning and did not switch it off.
    EXPECT_GT(TheFrame()->Windows().last()->SubWindow()->pos().y(), 0)
        << "the second one steps down as before";
}

// Whatever the frame's size (maximised too) and however many windows came before, a new map or
// text window lies wholly inside the visible area: the stagger wraps back to the corner before
// a window would leave it.
TEST_F(ChildWindowTest, EveryNewWindowLiesInsideTheAreaAtAnyFrameSize)
{
    const struct {
        QSize frameSize;  // empty: maximised
        int windows;
    } cases[] = {
        {{800, 600}, 14}, {{1280, 1024}, 20}, {{}, 20},
        {{400, 300}, 8},  {{160, 120}, 4},  // lower than a window's own minimum
    };
    for (const auto& c : cases) {
        // A case written {} holds a default QSize, which is -1 by -1 and counts as empty, so it
        // selects the maximised frame.
        if (c.frameSize.isEmpty()) {
            frame->showMaximized();
        } else {
            frame->showNormal();
            frame->resize(c.frameSize);
        }
        DrainEvents();
        // Measured after the drain, once the frame has taken its new size. The frame may not get
        // the size asked for, so the area is read back and not worked out from the case.
        const QRect space = TheFrame()->Area()->viewport()->rect();
        for (int i = 0; i < c.windows; ++i) {
            // Windows 2, 5, 8 and so on are text windows and the rest maps, so both kinds take
            // their turn in the same stagger.
            if (i % 3 == 2)
                TheFrame()->OpenTextWindow(nullptr, false);
            else
                frame->Command(CMD_NEW_MAP);
            DrainEvents();
            ChildWindow* child = TheFrame()->Windows().last();
            const QRect r = child->SubWindow()->geometry();
            EXPECT_TRUE(space.contains(r))
                << "frame " << frame->width() << "x" << frame->height() << ", window " << i << " ("
                << child->Title().toStdString() << ") at " << r.x() << "," << r.y() << " " << r.width() << "x"
                << r.height() << ", area " << space.width() << "x" << space.height();
            EXPECT_GE(r.width(), space.width() / 2) << "window " << i;
            EXPECT_GE(r.height(), space.height() / 2) << "window " << i;
        }
        // The frame is shared by all cases, so its windows are closed and deleted here and the
        // next size starts with an empty area.
        TheFrame()->CloseAllChildren();
        DrainEvents();
    }
}

// Cascading restores a maximised window, leaves minimised ones alone and gives every window a
// usable size (the children's own size hints are tiny), above the row of minimised windows.
TEST_F(ChildWindowTest, CascadeStaggersTheOpenWindowsAtAUsableSizeAboveTheIcons)
{
    auto* iconic = AddTestMap(QStringLiteral("iconic"));
    QList<TestMapWindow*> open;
    for (int i = 0; i < 8; ++i)
        open << AddTestMap(QStringLiteral("w%1").arg(i));
    iconic->Minimize();
    // Maximised before the command, so the cascade has to restore this window before it can give
    // it a place and a size.
    open.last()->SubWindow()->showMaximized();
    frame->Command(CMD_CASCADE);
    DrainEvents();

    const QRect space = TheFrame()->Area()->viewport()->rect();
    const QRect icon = iconic->SubWindow()->geometry();
    EXPECT_TRUE(iconic->IsMinimized());
    EXPECT_FALSE(open.last()->SubWindow()->isMaximized());
    EXPECT_EQ(open.first()->SubWindow()->pos(), QPoint(0, 0));
    EXPECT_GT(open[1]->SubWindow()->y(), 0);
    for (TestMapWindow* child : open) {
        const QRect r = child->SubWindow()->geometry();
        const std::string where = child->Title().toStdString() + " at " + std::to_string(r.x()) + "," +
                                  std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                                  std::to_string(r.height());
        EXPECT_TRUE(Inside(space, r)) << where;
        EXPECT_GE(r.width(), space.width() / 2) << where;
        EXPECT_GE(r.height(), space.height() / 2) << where;
        // Compared with the minimised window's place after the cascade, since the command may have
        // moved that one too.
        EXPECT_LE(r.bottom(), icon.top()) << where << " covers the minimised window at " << icon.y();
    }
}

// Tiling shares the area among the open windows and, as the window system's own tiling does,
// keeps the row of minimised windows uncovered.
TEST_F(ChildWindowTest, TileSharesTheAreaAboveTheIcons)
{
    auto* iconic = AddTestText(QStringLiteral("iconic"));
    QList<TestMapWindow*> open;
    for (int i = 0; i < 3; ++i)
        open << AddTestMap(QStringLiteral("w%1").arg(i));
    iconic->Minimize();
    frame->Command(CMD_TILE);
    DrainEvents();

    const QRect space = TheFrame()->Area()->viewport()->rect();
    const QRect icon = iconic->SubWindow()->geometry();
    EXPECT_TRUE(iconic->IsMinimized());
    int covered = 0;
    for (TestMapWindow* child : open) {
        const QRect r = child->SubWindow()->geometry();
        const std::string where = child->Title().toStdString() + " at " + std::to_string(r.x()) + "," +
                                  std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                                  std::to_string(r.height());
        EXPECT_TRUE(space.contains(r)) << where;
        EXPECT_LE(r.bottom(), icon.top()) << where << " covers the minimised window at " << icon.y();
        for (TestMapWindow* other : open) {
            if (other != child) {
                // Overlap is ruled out pair by pair, which also makes the sum of areas below
                // meaningful: shared pixels would be counted twice and could hide a gap.
                EXPECT_FALSE(r.intersects(other->SubWindow()->geometry())) << where;
            }
        }
        covered += r.width() * r.height();
    }
    // Rounding and gaps may cost up to a tenth. With an area 800 wide and the icons starting 500
    // down, the windows must cover at least 360000 of 400000 pixels.
    EXPECT_GE(covered, space.width() * (icon.top() - space.top()) * 9 / 10) << "the windows fill the space";
}
