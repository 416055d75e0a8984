// Undo and redo through the editor: every change a user makes to a map is one named step that
// brings the map back to its value before, and forward again, with the screen following.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "editor/AreaCommands.h"
#include "editor/AreaMove.h"
#include "editor/AreaResize.h"
#include "editor/DrawingTools.h"
#include "editor/EditorCommands.h"
#include "model/RecordingMapObserver.h"

namespace {

class UndoRedoTest : public EditorFixture {
protected:
    void SetUp() override { LoadPicture(300, 200); }
};

// Each user action on a map with two areas: one step with its name; undo gives the map as it
// was, redo as it became, and a second undo the earlier value again.
TEST_F(UndoRedoTest, EveryChangeIsOneNamedStepThatUndoesAndRedoes)
{
    const struct {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"Draw Area",
         [this] {
             DrawRect({150, 120, 220, 180});
         }},
        {"Draw Area",
         [this] {
             DrawPolygon({{150, 150}, {250, 150}, {200, 190}});
         }},
        {"Move Area",
         [this] {
             Hover({30, 30});
             Drag({30, 30}, {45, 50});
         }},
        {"Resize Area",
         [this] {
             Hover({60, 60});
             Drag({60, 60}, {90, 80});
         }},
        {"Delete Area",
         [this] {
             Hover({30, 30});
             editor->DeleteKeyUp();
         }},
        {"Delete Area",
         [this] {
             Hover({30, 30});
             editor->Command(CMD_POPUP_DELETE);
         }},
        {"Paste Area",
         [this] {
             Hover({30, 30});
             editor->CopyRequested();
             Hover({200, 150});
             editor->PasteRequested();
         }},
        {"Area Properties",
         [this] {
             Hover({30, 30});
             MapArea accepted = *Selected();
             accepted.SetUrl("new.htm");
             host.areaEdit = accepted;
             editor->Command(CMD_POPUP_PROPERTIES);
         }},
    };
    for (const auto& c : cases) {
        document.ClearAreas();
        editor->Command(CMD_SELECT_TOOL, 0);  // rectangles
        DrawRect({10, 10, 60, 60});
        DrawRect({100, 20, 140, 90});
        Hover({290, 190});
        const std::vector<MapArea> before = Areas();
        const std::vector<Rgb> screenBefore = Screen().Pixels();
        c.act();
        const std::vector<MapArea> after = Areas();
        ASSERT_NE(after, before) << c.name;
        ASSERT_TRUE(editor->CanUndo()) << c.name;
        EXPECT_EQ(editor->History().UndoName(), c.name);

        editor->Undo();
        EXPECT_EQ(Areas(), before) << c.name;
        EXPECT_TRUE(editor->CanRedo()) << c.name;
        EXPECT_EQ(editor->History().RedoName(), c.name);
        Hover({290, 190});
        EXPECT_EQ(Screen().Pixels(), screenBefore) << c.name << ": the screen as before";
        editor->Redo();
        EXPECT_EQ(Areas(), after) << c.name;
        editor->Undo();
        EXPECT_EQ(Areas(), before) << c.name;
    }
}

// Draw, move, undo twice: the bare picture, its own pixels untouched; redo brings both back.
TEST_F(UndoRedoTest, DrawMoveUndoTwiceGivesTheBarePictureAndRedoBringsThemBack)
{
    const std::vector<uint8_t> pixels = Pixels();
    const std::vector<Rgb> bare = Screen().Pixels();
    DrawRect({20, 20, 80, 70});
    Hover({50, 40});
    Drag({50, 40}, {90, 60});
    const std::vector<MapArea> moved = Areas();
    Hover({290, 190});
    const std::vector<Rgb> movedScreen = Screen().Pixels();

    editor->Undo();
    editor->Undo();
    EXPECT_TRUE(Areas().empty());
    EXPECT_FALSE(editor->CanUndo());
    EXPECT_EQ(Screen().Pixels(), bare);
    EXPECT_EQ(Pixels(), pixels);

    editor->Redo();
    editor->Redo();
    EXPECT_EQ(Areas(), moved);
    EXPECT_FALSE(editor->CanRedo());
    Hover({290, 190});
    EXPECT_EQ(Screen().Pixels(), movedScreen);
}

// A drag is one step however many moves it takes, and nothing is taken back while it runs.
TEST_F(UndoRedoTest, ADragIsOneStepAndUndoWaitsUntilItEnds)
{
    DrawRect({20, 20, 80, 70});
    Hover({50, 40});
    editor->LeftButtonDown({50, 40}, false);
    for (int x = 51; x <= 70; ++x)
        editor->MouseMove({x, 40}, true);
    EXPECT_FALSE(editor->CanUndo()) << "while the move runs";
    editor->Undo();
    EXPECT_EQ(Areas()[0].bounds, (Rect{40, 20, 100, 70}));
    editor->LeftButtonUp({70, 40});
    editor->Undo();
    EXPECT_EQ(Areas()[0].bounds, (Rect{20, 20, 80, 70})) << "the whole move in one step";
    EXPECT_EQ(editor->History().UndoName(), kDrawStepName);
}

// A move that comes back where it began, and a resize put back as too small, leave no step.
TEST_F(UndoRedoTest, ChangesThatEndWhereTheyBeganLeaveNoStep)
{
    appSettings.minAreaSize = 4;
    DrawRect({20, 20, 80, 70});
    Hover({50, 40});
    editor->LeftButtonDown({50, 40}, false);
    editor->MouseMove({70, 40}, true);
    editor->MouseMove({50, 40}, true);
    editor->LeftButtonUp({50, 40});
    Hover({80, 70});
    Drag({80, 70}, {22, 30});
    ASSERT_EQ(host.messages.size(), 1u) << "the resize was too small";
    EXPECT_EQ(editor->History().UndoName(), kDrawStepName);
}

// A new step forgets what could be redone; a change reported under no step of the editor's still
// comes back with undo.
TEST_F(UndoRedoTest, ANewStepForgetsTheRedoneOnes)
{
    DrawRect({20, 20, 80, 70});
    editor->Undo();
    ASSERT_TRUE(editor->CanRedo());
    DrawRect({100, 20, 140, 90});
    EXPECT_FALSE(editor->CanRedo());

    MapHeader header = document.Map().Header();
    header.name = "renamed";
    document.SetHeader(header);
    editor->Undo();
    EXPECT_EQ(document.Map().name, "");
    EXPECT_EQ(Areas().size(), 1u);
}

// The selection follows the list whoever changes it: an area inserted before the selected one
// keeps the same area selected, and a removed selected area leaves nothing selected.
TEST_F(UndoRedoTest, TheSelectionFollowsTheListThroughUndoAndRedo)
{
    DrawRect({20, 20, 80, 70});
    DrawRect({100, 20, 140, 90});
    Hover({120, 50});
    ASSERT_EQ(Selected(), &Areas()[1]);
    const MapArea selected = *Selected();
    document.InsertArea(0, MakeArea(AreaShape::Rect, {200, 100, 250, 150}));
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(*Selected(), selected);
    editor->Undo();
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(*Selected(), selected);
    document.RemoveArea(1);
    EXPECT_EQ(Selected(), nullptr) << "the selected area went";
}

}  // namespace
