/*
 * Checks which settings the frame takes up when the program starts and what is kept and written
 * back when it closes. The start-up tests put a record into the settings file or delete it, call
 * StartUp, then read the global appSettings and the returned frame. The shutdown tests close the
 * frame and judge the result by its Closed signal and the child windows left in it. The settings
 * outlive a single test, so a test that depends on the stored record must prepare it before
 * StartUp.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "app/FrameToolbar.h"
#include "app/MdiFrame.h"
#include "app/SettingsFile.h"
#include "app/SettingsStore.h"
#include "app/Startup.h"
#include "editor/AreaClipboard.h"
#include "model/AppSettings.h"
#include "model/MapArea.h"
#include "tests/app/TestChildWindow.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestFrame.h"
#include "workspace/Commands.h"

namespace {

// Fills a fresh record, so comparisons do not depend on what the global appSettings holds at that
// moment.
AppSettings Defaults()
{
    AppSettings settings;
    SetDefaultSettings(settings);
    return settings;
}

// Puts the record into the store as a previous run would have left it.
void Store(const AppSettings& settings)
{
    SaveSettings(settings);
}

// The result of the removal is ignored, so a file that does not exist is fine too.
void EmptyTheStore()
{
    QFile::remove(QString::fromStdString(SettingsFile::FilePathOf(kSettingsKeyPath)));
}

// Reads into a separate record, so a test sees what was really saved and not the live appSettings.
AppSettings Stored()
{
    AppSettings settings;
    LoadSettings(settings);
    return settings;
}

}  // namespace

TEST(FrameStartup, EmptyStoreGivesTheDefaultsAndLeavesTheFrameWhereTheSystemPutsIt)
{
    ScriptedPrompts prompts;
    EmptyTheStore();
    // Moves one field off its default of 1, so the checks below prove that StartUp resets the
    // global record.
    appSettings.drawHandles = 0;
    std::unique_ptr<MdiFrame> frame = StartUp(ProgramWindowFactories());

    EXPECT_EQ(appSettings, Defaults());
    EXPECT_EQ(appSettings.drawHandles, 1);
    EXPECT_TRUE(appSettings.frameRect.IsNull());
    // Qt sets WA_Moved once a widget is given an explicit position; while it is unset, the window
    // system chooses the place.
    EXPECT_FALSE(frame->testAttribute(Qt::WA_Moved)) << "the frame was moved with no stored rectangle";
    EXPECT_EQ(frame->windowTitle().toStdString(), "Zonewright");
    EXPECT_FALSE(frame->isVisible()) << "start-up leaves the showing to the caller";
    EXPECT_TRUE(prompts.Messages().empty()) << "no library to load, so no message";
}

TEST(FrameStartup, StoredRectangleIsAppliedBeforeShowingAndStoredToolIsCheckedOnceShortlyAfter)
{
    ScriptedPrompts prompts;
    AppSettings previous = Defaults();
    // Right and bottom lie just outside the rectangle: 810 - 10 gives the width 800 and 620 - 20
    // the height 600 expected below.
    previous.frameRect = Rect{10, 20, 810, 620};
    previous.currentTool = 3;
    Store(previous);
    std::unique_ptr<MdiFrame> frame = StartUp(ProgramWindowFactories());

    EXPECT_EQ(frame->frameGeometry(), QRect(10, 20, 800, 600)) << "before the first show";
    QAction* polygon = frame->Toolbar()->Button(TB_POLYGON);
    EXPECT_FALSE(polygon->isChecked()) << "the stored tool is shown shortly after, not at once";

    frame->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return polygon->isChecked(); }, 2000));
    EXPECT_FALSE(frame->Toolbar()->Button(TB_RECTANGLE)->isChecked());
    // Choosing another tool and then waiting would expose a repeating timer, which would check the
    // polygon button again.
    frame->SetToolButtons(1);
    QTest::qWait(400);
    EXPECT_TRUE(frame->Toolbar()->Button(TB_RECTANGLE)->isChecked())
        << "the stored tool is checked once, not again";
}

TEST(FrameShutdown, ClosingTheFrameDestroysTheChildrenThenShutDownFreesTheClipboardAndSaves)
{
    ScriptedPrompts prompts;
    EmptyTheStore();
    std::unique_ptr<MdiFrame> frame = StartUp(ProgramWindowFactories());
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    // QPointer turns null when its object is deleted, which lets the test tell a window that was
    // told it is being destroyed from one whose object is gone.
    QPointer<TestTextWindow> text = AddTestText(QStringLiteral("t"));
    QPointer<TestMapWindow> map = AddTestMap(QStringLiteral("m"));
    frame->move(30, 40);
    frame->resize(700, 500);
    // The move and resize events must be delivered before the outer rectangle is read and the
    // frame closed.
    DrainEvents();
    const QRect outer = frame->frameGeometry();
    MapArea area;
    CopyToAreaClipboard(&area);
    // Without this, the check for an empty clipboard after ShutDown would also pass if nothing had
    // ever been copied.
    ASSERT_NE(AreaClipboardContent(), nullptr);

    QSignalSpy closed(frame.get(), &MdiFrame::Closed);
    frame->close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(frame->isVisible());
    // Closing has destroyed the windows for the frame, but their objects still exist, so their
    // counters can be read until ShutDown.
    ASSERT_FALSE(text.isNull());
    EXPECT_EQ(text->destroyingCalls, 1);
    EXPECT_EQ(map->destroyingCalls, 1);
    EXPECT_TRUE(text->commands.isEmpty() && map->commands.isEmpty()) << "destroyed without being asked";
    EXPECT_TRUE(TheFrame()->Windows().isEmpty());

    ShutDown();
    EXPECT_TRUE(text.isNull() && map.isNull()) << "the windows are deleted by the end";
    EXPECT_EQ(AreaClipboardContent(), nullptr);
    const Rect saved = Stored().frameRect;
    // QRect's two-point constructor takes the last pixel inside, while the saved right and bottom
    // are exclusive: left 30 and right 730 give a last pixel of 729 and a width of 700.
    EXPECT_EQ(QRect(QPoint(saved.left, saved.top), QPoint(saved.right - 1, saved.bottom - 1)), outer)
        << "the rectangle last seen on a move or resize";
}

TEST(FrameShutdown, CloseThatLeavesAChildOpenIsAbandoned)
{
    ScriptedPrompts prompts;
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
    auto* stubborn = AddTestText(QStringLiteral("t"));
    // Opens a new map window while the text window is being destroyed, so the frame still has a
    // child after its closing round.
    stubborn->onDestroying = [] { AddTestMap(QStringLiteral("born late")); };
    QSignalSpy closed(frame.get(), &MdiFrame::Closed);

    frame->close();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(frame->isVisible());
    ASSERT_EQ(TheFrame()->Windows().size(), 1);
    EXPECT_EQ(TheFrame()->Windows().first()->Title().toStdString(), "born late");
}

TEST(FrameShutdown, ExitCommandClosesTheFrameFromAnyMenu)
{
    ScriptedPrompts prompts;
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
    // Adding a text window switches the frame to the text menu bar, from which the exit command is
    // then triggered.
    AddTestText(QStringLiteral("t"));
    ASSERT_EQ(frame->ShownMenu(), MenuKind::Text);
    QSignalSpy closed(frame.get(), &MdiFrame::Closed);
    frame->Menus()->FindAction(MenuKind::Text, CMD_EXIT)->trigger();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(TheFrame()->Windows().isEmpty());
}

// Text windows go first, while the map windows of their files are still there for their closing
// exchange; a text window that refuses (its user cancelled saving) keeps the program open and
// the close goes no further.
TEST(FrameShutdown, TextWindowsCloseFirstAndARefusalStopsTheClose)
{
    ScriptedPrompts prompts;
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
    QStringList destroyed;
    auto* map = AddTestMap(QStringLiteral("m"));
    auto* text = AddTestText(QStringLiteral("t"));
    auto* top = AddTestMap(QStringLiteral("top"));  // the top window is a map
    // Generic because the map and text test windows are different types; each handler appends its
    // window's title, so the list shows the order of destruction.
    const auto record = [&destroyed](auto* test) {
        test->onDestroying = [&destroyed, test] { destroyed << test->Title(); };
    };
    record(map);
    record(text);
    record(top);
    QSignalSpy closed(frame.get(), &MdiFrame::Closed);

    // The refusal must stop the close before any map window goes, even though a map is on top.
    text->closeAllowed = false;
    frame->close();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(destroyed.isEmpty()) << "have " << destroyed.join(QLatin1Char(',')).toStdString()
                                     << ", want none";
    EXPECT_EQ(TheFrame()->Windows().size(), 3);
    EXPECT_EQ(map->closeRequests, 0) << "map windows are destroyed, never asked";

    text->closeAllowed = true;
    frame->close();
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(destroyed.size(), 3);
    // Only the text window's place is fixed; the order of the two maps is left open.
    EXPECT_EQ(destroyed.first().toStdString(), "t");
    EXPECT_TRUE(TheFrame()->Windows().isEmpty());
}

// Only the normal state's rectangle is kept: the next start must not come up stretched over the
// screen or at a minimised window's place.
TEST(FrameShutdown, MaximisedOrMinimisedFrameKeepsTheLastNormalRectangle)
{
    ScriptedPrompts prompts;
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
    frame->setGeometry(60, 70, 640, 480);
    DrainEvents();
    const Rect normal = appSettings.frameRect;
    // An empty rectangle here would mean the normal one was never recorded, and the equalities
    // below would prove nothing.
    ASSERT_FALSE(normal.IsEmpty());

    frame->showMaximized();
    // The window system may maximise the frame some time after the call, so the test waits for the
    // state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->isMaximized(); }, 2000));
    DrainEvents();
    EXPECT_EQ(appSettings.frameRect, normal)
        << "have width " << appSettings.frameRect.Width() << ", want " << normal.Width();
    frame->showMinimized();
    DrainEvents();
    // A move while minimised must not replace the recorded rectangle either.
    frame->move(5, 5);
    DrainEvents();
    EXPECT_EQ(appSettings.frameRect, normal);
}
