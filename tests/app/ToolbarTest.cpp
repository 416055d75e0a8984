/*
 * Presses toolbar buttons and checks which commands they ask for, when those arrive, and how the
 * buttons are enabled, checked and described. During a press the fixture replaces the toolbar's
 * dispatch with a recorder, so commands are noted and not run. Test windows added to the frame
 * decide the button states, and the frame's window count has to be up to date before a refresh
 * shows them. The chosen tool is shared through appSettings and its stored copy.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QTest>

#include "app/FrameToolbar.h"
#include "app/SettingsStore.h"
#include "model/AppSettings.h"
#include "tests/app/TestChildWindow.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestFrame.h"
#include "workspace/Commands.h"

namespace {

// These are greyed while no window is counted. With one open, its kind decides which of them come
// on.
constexpr int kDependentButtons[] = {TB_SAVE, TB_SAVE_AS, TB_SAVE_TO_CLIPBOARD, TB_OPEN_IMAGE_FILE};

class ToolbarTest : public ::testing::Test {
protected:
    FrameToolbar& Toolbar() { return *frame->Toolbar(); }
    bool Enabled(int id) { return Toolbar().Button(id)->isEnabled(); }
    bool Checked(int id) { return Toolbar().Button(id)->isChecked(); }
    // What a press asks the frame to run, caught instead of run: the commands that arrive before
    // the press returns and those that wait for the event loop.
    struct Asked {
        QList<ReceivedCommand> atOnce, later;
    };
    // The recorder stays in place until the event loop is drained; put back earlier, the frame's
    // own dispatch would run the waiting commands for real. It must also be gone before returning,
    // because it refers to local variables here.
    Asked Press(int id)
    {
        Asked asked;
        bool pressing = true;
        const FrameToolbar::Dispatch frameDispatch = Toolbar().ReplaceDispatch([&](int command, int detail) {
            (pressing ? asked.atOnce : asked.later) << ReceivedCommand(command, detail);
        });
        Toolbar().Press(id);
        pressing = false;
        DrainEvents();
        Toolbar().ReplaceDispatch(frameDispatch);
        return asked;
    }
    // The command a plain button runs once the click is over (none: nothing), and nothing at once.
    QList<int> Posted(int id)
    {
        // Only the command numbers are returned; the details are dropped.
        const Asked asked = Press(id);
        EXPECT_TRUE(asked.atOnce.isEmpty()) << "button " << id << " runs its command from the event loop";
        QList<int> commands;
        for (const ReceivedCommand& command : asked.later)
            commands << command.first;
        return commands;
    }

    ScriptedPrompts prompts;
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
};

}  // namespace

TEST_F(ToolbarTest, WithNoChildOnlyTheFourDependentButtonsAreDisabled)
{
    frame->CountWindows();  // a refresh with nothing open changes nothing
    frame->RefreshToolbar();
    for (int id :
         {TB_NEW_MAP, TB_OPEN_HTML_FILE, TB_MAP_PROPERTIES, TB_RECTANGLE, TB_CIRCLE, TB_POLYGON, TB_HELP})
        EXPECT_TRUE(Enabled(id)) << "button " << id;
    for (int id : kDependentButtons)
        EXPECT_FALSE(Enabled(id)) << "button " << id;
    // With no child open, Open File asks for a page; an active text window turns the same button
    // into opening a text file.
    EXPECT_EQ(Posted(TB_OPEN_HTML_FILE), QList<int>{CMD_OPEN_HTML_FILE});
    EXPECT_EQ(Posted(TB_NEW_MAP), QList<int>{CMD_NEW_MAP});
    EXPECT_EQ(Posted(TB_HELP), QList<int>{CMD_HELP_CONTENTS});
    EXPECT_EQ(Posted(TB_MAP_PROPERTIES), QList<int>{CMD_MAP_PROPERTIES});
    EXPECT_TRUE(Posted(TB_SAVE).isEmpty()) << "a disabled button cannot be pressed";
}

// One row per kind of active window: what is enabled, what each press posts and what the tooltips
// say.
struct ActiveChildCase {
    bool mapWindow;                       // else a text window
    bool saveAs, toClipboard, openImage;  // Save is enabled in both cases
    int open, save, saveAsCommand;        // posted by Open, Save, Save As (0: nothing)
    const char* saveTip;
    const char* saveAsTip;
};

class ToolbarWithActiveChild : public ToolbarTest, public ::testing::WithParamInterface<ActiveChildCase> {};

TEST_P(ToolbarWithActiveChild, EnablingCommandsAndTooltipsFollowTheActiveChild)
{
    const ActiveChildCase& c = GetParam();
    if (c.mapWindow)
        AddTestMap(QStringLiteral("child"));
    else
        AddTestText(QStringLiteral("child"));
    EXPECT_TRUE(Enabled(TB_SAVE));
    EXPECT_EQ(Enabled(TB_SAVE_AS), c.saveAs);
    EXPECT_EQ(Enabled(TB_SAVE_TO_CLIPBOARD), c.toClipboard);
    EXPECT_EQ(Enabled(TB_OPEN_IMAGE_FILE), c.openImage);

    EXPECT_EQ(Posted(TB_OPEN_HTML_FILE), QList<int>{c.open});
    EXPECT_EQ(Posted(TB_SAVE), QList<int>{c.save});
    // For a map window Save As is disabled, so the press must post nothing at all, which the row
    // writes as 0.
    EXPECT_EQ(Posted(TB_SAVE_AS), c.saveAsCommand != 0 ? QList<int>{c.saveAsCommand} : QList<int>{});
    // Pressed only where the row has the button enabled; the disabled state was checked above.
    if (c.toClipboard) {
        EXPECT_EQ(Posted(TB_SAVE_TO_CLIPBOARD), QList<int>{CMD_SAVE_MAP_TO_CLIPBOARD});
    }
    if (c.openImage) {
        EXPECT_EQ(Posted(TB_OPEN_IMAGE_FILE), QList<int>{CMD_OPEN_IMAGE_FILE});
    }

    EXPECT_EQ(Toolbar().ToolTipFor(TB_SAVE).toStdString(), c.saveTip);
    EXPECT_EQ(Toolbar().ToolTipFor(TB_SAVE_AS).toStdString(), c.saveAsTip);
}

// The first row is a text window: Save As works, clipboard and picture do not. The second is a map
// window, where it is the other way round and the Save As tooltip is empty.
INSTANTIATE_TEST_SUITE_P(Children, ToolbarWithActiveChild,
                         ::testing::Values(ActiveChildCase{false, true, false, false, CMD_OPEN_TEXT_FILE,
                                                           CMD_SAVE_TEXT_FILE, CMD_SAVE_TEXT_AS,
                                                           "File Save...", "File Save As..."},
                                           ActiveChildCase{true, false, true, true, CMD_OPEN_HTML_FILE,
                                                           CMD_SAVE_MAP_TO_FILE, 0, "Save Html File", ""}));

TEST_F(ToolbarTest, RefreshGoesByTheLastWindowCountNotByTheOpenWindows)
{
    auto* child = AddTestText(QStringLiteral("t"));
    ASSERT_TRUE(Enabled(TB_SAVE));
    // The window goes without the frame being told, so the count stays at 1 and a refresh still
    // finds Save enabled.
    child->DestroyWindow();
    TheFrame()->RefreshToolbar();
    EXPECT_TRUE(Enabled(TB_SAVE)) << "the count is taken when a window comes or a while after one went";

    // Telling the frame starts a delayed recount. Draining the events does not wait for it, so
    // Save is still on just after.
    frame->WindowClosed();
    DrainEvents();
    EXPECT_TRUE(Enabled(TB_SAVE)) << "not at once: the window is still on its way out";
    // Polls for up to two seconds instead of sleeping a fixed time, so the test goes on as soon as
    // the recount has happened.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Enabled(TB_SAVE); }, 2000))
        << "the recount refreshes the buttons";
    EXPECT_EQ(TheFrame()->WindowCount(), 0);
}

TEST_F(ToolbarTest, ToolPressWritesTheToolSavesItAndSelectsItAtOnce)
{
    auto* map = AddTestMap(QStringLiteral("m"));
    // Settings number the tools from 1, the command's detail from 0: the circle is stored as 2 and
    // sent as 1. Each press picks another tool than the one before, so a press that did nothing
    // would show.
    const struct {
        int button, tool;
    } presses[] = {{TB_CIRCLE, 2}, {TB_POLYGON, 3}, {TB_RECTANGLE, 1}};
    for (const auto& press : presses) {
        // The window is compared with exactly one command, so those from earlier rounds are
        // cleared.
        map->commands.clear();
        const QList<ReceivedCommand> atOnce = Press(press.button).atOnce;
        EXPECT_EQ(appSettings.currentTool, press.tool);
        // A fresh object filled from the store shows what was saved, not what is in memory.
        AppSettings stored;
        LoadSettings(stored);
        EXPECT_EQ(stored.currentTool, press.tool) << "the press saves the settings";
        EXPECT_EQ(atOnce, (QList<ReceivedCommand>{{CMD_SELECT_TOOL, press.tool - 1}}))
            << "run at once: it has arrived before the press returns";
        // Press caught the command before the frame saw it, so it is sent again here to follow it
        // to the window.
        frame->Command(CMD_SELECT_TOOL, press.tool - 1);
        EXPECT_EQ(map->commands, (QList<ReceivedCommand>{{CMD_SELECT_TOOL, press.tool - 1}}))
            << "and the frame hands it on";
        EXPECT_TRUE(Checked(press.button));
    }
}

TEST_F(ToolbarTest, CirclePressWithNoChildOnlyChangesTheSetting)
{
    // Pressed without the recorder, so the command really runs and must do nothing when there is
    // no window to take it.
    Toolbar().Press(TB_CIRCLE);
    EXPECT_EQ(appSettings.currentTool, 2);
    EXPECT_TRUE(TheFrame()->Windows().isEmpty());
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(ToolbarTest, SetToolButtonsChecksOneToolAndIgnoresOtherNumbers)
{
    // The rows run in order on one toolbar. 0 checks the rectangle just as 1 does, while 7 and -1
    // leave the polygon checked from the row before them.
    const struct {
        int tool, checked;
    } cases[] = {{2, TB_CIRCLE},  {0, TB_RECTANGLE}, {3, TB_POLYGON}, {1, TB_RECTANGLE},
                 {3, TB_POLYGON}, {7, TB_POLYGON},   {-1, TB_POLYGON}};
    for (const auto& c : cases) {
        TheFrame()->SetToolButtons(c.tool);
        for (int id : {TB_RECTANGLE, TB_CIRCLE, TB_POLYGON})
            EXPECT_EQ(Checked(id), id == c.checked) << "tool " << c.tool << ", button " << id;
    }
}
