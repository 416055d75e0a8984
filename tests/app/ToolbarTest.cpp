#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Commands.h"
#include "app/FrameToolbar.h"
#include "app/SettingsStore.h"
#include "app/Shell.h"
#include "model/AppSettings.h"
#include "tests/app/CommandRecorder.h"
#include "tests/app/TestChildWindow.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestFrame.h"

namespace {

constexpr int kDependentButtons[] = {TB_SAVE, TB_SAVE_AS, TB_SAVE_TO_CLIPBOARD, TB_OPEN_IMAGE_FILE};

class ToolbarTest : public ::testing::Test {
protected:
    FrameToolbar& Toolbar() { return *frame->Toolbar(); }
    bool Enabled(int id) { return Toolbar().Button(id)->isEnabled(); }
    bool Checked(int id) { return Toolbar().Button(id)->isChecked(); }
    // What a press posts to the frame (caught before the frame acts on it).
    QList<WParam> Posted(int id) {
        CommandRecorder recorder(frame.get());
        Toolbar().Press(id);
        DrainEvents();
        return recorder.commands;
    }

    ScriptedPrompts prompts;
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
};

}  // namespace

TEST_F(ToolbarTest, WithNoChildOnlyTheFourDependentButtonsAreDisabled) {
    PostMessage(frame.get(), UM_CHILDCREATED);  // a refresh with nothing open changes nothing
    DrainEvents();
    for (int id : {TB_NEW_MAP, TB_OPEN_HTML_FILE, TB_MAP_PROPERTIES, TB_RECTANGLE, TB_CIRCLE, TB_POLYGON, TB_HELP})
        EXPECT_TRUE(Enabled(id)) << "button " << id;
    for (int id : kDependentButtons) EXPECT_FALSE(Enabled(id)) << "button " << id;
    EXPECT_EQ(Posted(TB_OPEN_HTML_FILE), QList<WParam>{CMD_OPEN_HTML_FILE});
    EXPECT_EQ(Posted(TB_NEW_MAP), QList<WParam>{CMD_NEW_MAP});
    EXPECT_EQ(Posted(TB_HELP), QList<WParam>{CMD_HELP_CONTENTS});
    EXPECT_EQ(Posted(TB_MAP_PROPERTIES), QList<WParam>{CMD_MAP_PROPERTIES});
    EXPECT_TRUE(Posted(TB_SAVE).isEmpty()) << "a disabled button cannot be pressed";
}

struct ActiveChildCase {
    const char* className;
    bool saveAs, toClipboard, openImage;  // Save is enabled in both cases
    int open, save, saveAsCommand;        // posted by 1525, 1527, 1534 (0: nothing)
    const char* saveTip;
    const char* saveAsTip;
};

class ToolbarWithActiveChild : public ToolbarTest, public ::testing::WithParamInterface<ActiveChildCase> {};

TEST_P(ToolbarWithActiveChild, EnablingCommandsAndTooltipsFollowTheActiveChild) {
    const ActiveChildCase& c = GetParam();
    AddTestChild(QString::fromLatin1(c.className), QStringLiteral("child"));
    EXPECT_TRUE(Enabled(TB_SAVE));
    EXPECT_EQ(Enabled(TB_SAVE_AS), c.saveAs);
    EXPECT_EQ(Enabled(TB_SAVE_TO_CLIPBOARD), c.toClipboard);
    EXPECT_EQ(Enabled(TB_OPEN_IMAGE_FILE), c.openImage);

    EXPECT_EQ(Posted(TB_OPEN_HTML_FILE), QList<WParam>{WParam(c.open)});
    EXPECT_EQ(Posted(TB_SAVE), QList<WParam>{WParam(c.save)});
    const QList<WParam> saveAsPosted = Posted(TB_SAVE_AS);
    EXPECT_EQ(saveAsPosted, c.saveAsCommand != 0 ? QList<WParam>{WParam(c.saveAsCommand)} : QList<WParam>{});
    if (c.toClipboard) {
        EXPECT_EQ(Posted(TB_SAVE_TO_CLIPBOARD), QList<WParam>{CMD_SAVE_MAP_TO_CLIPBOARD});
    }
    if (c.openImage) {
        EXPECT_EQ(Posted(TB_OPEN_IMAGE_FILE), QList<WParam>{CMD_OPEN_IMAGE_FILE});
    }

    EXPECT_EQ(Toolbar().ToolTipFor(TB_SAVE).toStdString(), c.saveTip);
    EXPECT_EQ(Toolbar().ToolTipFor(TB_SAVE_AS).toStdString(), c.saveAsTip);
}

INSTANTIATE_TEST_SUITE_P(
    Children, ToolbarWithActiveChild,
    ::testing::Values(ActiveChildCase{"EditHtm", true, false, false, CMD_OPEN_TEXT_FILE, CMD_SAVE_TEXT_FILE,
                                      CMD_SAVE_TEXT_AS, "File Save...", "File Save As..."},
                      ActiveChildCase{"OneMap", false, true, true, CMD_OPEN_HTML_FILE, CMD_SAVE_MAP_TO_FILE, 0,
                                      "Save Html File", ""}));

// The refresh goes by the first six characters, case-sensitively; the press and the tooltips by
// the whole name in any case. Both tests are kept as they are.
TEST_F(ToolbarTest, RefreshAndPressTellAMapWindowApartByTheirOwnRules) {
    AddTestChild(QStringLiteral("OneMapX"), QStringLiteral("a"));
    EXPECT_TRUE(Enabled(TB_SAVE_TO_CLIPBOARD)) << "refresh: \"OneMapX\" starts with OneMap";
    EXPECT_EQ(Posted(TB_SAVE), QList<WParam>{CMD_SAVE_TEXT_FILE}) << "press: \"OneMapX\" is not OneMap";

    AddTestChild(QStringLiteral("onemap"), QStringLiteral("b"));
    EXPECT_FALSE(Enabled(TB_SAVE_TO_CLIPBOARD)) << "refresh: \"onemap\" differs in case";
    EXPECT_EQ(Posted(TB_SAVE), QList<WParam>{CMD_SAVE_MAP_TO_FILE}) << "press: case does not matter";
}

TEST_F(ToolbarTest, RefreshGoesByTheLastWindowCountNotByTheOpenWindows) {
    TestChildWindow* child = AddTestChild(QStringLiteral("EditHtm"), QStringLiteral("t"));
    ASSERT_TRUE(Enabled(TB_SAVE));
    child->DestroyWindow();
    RefreshToolbar();
    EXPECT_TRUE(Enabled(TB_SAVE)) << "the count is only taken on UM_CHILDCREATED and timer 503";

    PostMessage(frame.get(), UM_CHILDCLOSED);
    DrainEvents();
    EXPECT_TRUE(frame->Timer(503)->isActive());
    EXPECT_EQ(frame->Timer(503)->interval(), 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Enabled(TB_SAVE); }, 2000)) << "timer 503 recounts and refreshes";
    EXPECT_EQ(WindowCount(), 0);
}

TEST_F(ToolbarTest, ToolPressWritesTheToolSavesAndSendsItInTheHighWord) {
    TestChildWindow* map = AddTestChild(QStringLiteral("OneMap"), QStringLiteral("m"));
    const struct {
        int button, tool;
    } presses[] = {{TB_CIRCLE, 2}, {TB_POLYGON, 3}, {TB_RECTANGLE, 1}};
    for (const auto& press : presses) {
        map->commands.clear();
        Toolbar().Press(press.button);
        EXPECT_EQ(appSettings.currentTool, press.tool);
        AppSettings stored;
        LoadSettings(stored);
        EXPECT_EQ(stored.currentTool, press.tool) << "the press saves the settings";
        EXPECT_EQ(map->commands, QList<WParam>{MakeWParam(CMD_SELECT_TOOL, unsigned(press.tool - 1))})
            << "sent, not posted: it has arrived before the press returns";
        EXPECT_TRUE(Checked(press.button));
    }
}

TEST_F(ToolbarTest, CirclePressWithNoChildOnlyChangesTheSetting) {
    CommandRecorder recorder(frame.get());
    Toolbar().Press(TB_CIRCLE);
    EXPECT_EQ(appSettings.currentTool, 2);
    EXPECT_EQ(recorder.commands, QList<WParam>{MakeWParam(CMD_SELECT_TOOL, 1)});
    EXPECT_TRUE(ChildWindows().isEmpty());
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(ToolbarTest, SetToolButtonsChecksOneToolAndIgnoresOtherNumbers) {
    const struct {
        int tool, checked;
    } cases[] = {{2, TB_CIRCLE}, {0, TB_RECTANGLE}, {3, TB_POLYGON}, {1, TB_RECTANGLE}, {3, TB_POLYGON},
                 {7, TB_POLYGON}, {-1, TB_POLYGON}};
    for (const auto& c : cases) {
        SetToolButtons(c.tool);
        for (int id : {TB_RECTANGLE, TB_CIRCLE, TB_POLYGON})
            EXPECT_EQ(Checked(id), id == c.checked) << "tool " << c.tool << ", button " << id;
    }
}
