// Keys of the map view: nudges stop at the picture's edge as a drag does and a run of them is
// one step, Tab follows the list's order, Escape abandons a gesture (or else lets the chosen area
// go), and the readout shows the pointer and the size being shaped.

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/AreaMove.h"
#include "editor/DrawingTools.h"

namespace {

class KeyboardTest : public EditorFixture {
protected:
    void SetUp() override
    {
        appSettings.minAreaSize = 4;
        LoadPicture(100, 80);
    }
    void Press(EditorKey key, int times = 1, bool shift = false)
    {
        for (int i = 0; i < times; ++i)
            editor->KeyPress(key, shift);
    }
};

TEST_F(KeyboardTest, NudgesMoveInsideThePictureAndStopAtItsEdgeAsADragDoes)
{
    document.AppendArea(MakeArea(AreaShape::Rect, Rect{10, 10, 30, 20}));
    editor->ChooseArea(0);
    Press(EditorKey::Right);
    Press(EditorKey::Down, 1, true);
    EXPECT_EQ(Areas()[0].bounds, (Rect{11, 20, 31, 30}));
    // 10 more would leave the picture: refused whole, as a drag step past the edge is.
    Press(EditorKey::Left, 1, true);
    Press(EditorKey::Left, 1, true);
    EXPECT_EQ(Areas()[0].bounds, (Rect{1, 20, 21, 30}));
    Press(EditorKey::Left, 5);
    EXPECT_EQ(Areas()[0].bounds, (Rect{0, 20, 20, 30})) << "stops at the edge one pixel at a time";

    // The polygon moves with its points; a circle keeps its square.
    document.AppendArea(MakeArea(AreaShape::Poly, Rect{}, {{50, 50}, {60, 50}, {55, 60}}));
    editor->ChooseArea(1);
    Press(EditorKey::Up, 2);
    EXPECT_EQ(Areas()[1].points, (std::vector<Point>{{50, 48}, {60, 48}, {55, 58}}));

    document.ClearAreas();
    EXPECT_FALSE(editor->KeyPress(EditorKey::Left, false)) << "nothing selected: the key is not the map's";
}

TEST_F(KeyboardTest, ARunOfNudgesIsOneStepAndUndoPutsTheAreaBack)
{
    document.AppendArea(MakeArea(AreaShape::Rect, Rect{10, 10, 30, 20}));
    document.AppendArea(MakeArea(AreaShape::Rect, Rect{50, 50, 70, 60}));
    editor->ChooseArea(0);
    Press(EditorKey::Right, 7);
    Press(EditorKey::Down, 3);
    editor->ChooseArea(1);
    Press(EditorKey::Left, 2);
    EXPECT_EQ(editor->History().UndoName(), MapEditor::kNudgeStepName);
    editor->Undo();
    EXPECT_EQ(Areas()[1].bounds, (Rect{50, 50, 70, 60})) << "the second area's run is a step of its own";
    EXPECT_EQ(Areas()[0].bounds, (Rect{17, 13, 37, 23}));
    editor->Undo();
    EXPECT_EQ(Areas()[0].bounds, (Rect{10, 10, 30, 20}));
    EXPECT_NE(editor->History().UndoName(), MapEditor::kNudgeStepName) << "both runs were one step each";
    // A nudge after an undo starts a new step and drops what could be redone.
    editor->ChooseArea(0);
    Press(EditorKey::Right);
    editor->Undo();
    EXPECT_EQ(Areas()[0].bounds, (Rect{10, 10, 30, 20}));
}

TEST_F(KeyboardTest, TabAndShiftTabFollowTheListsOrder)
{
    for (int i = 0; i < 3; ++i)
        document.AppendArea(MakeArea(AreaShape::Rect, Rect{10 + 20 * i, 10, 25 + 20 * i, 25}));
    const std::vector<std::pair<EditorKey, int32_t>> presses{
        {EditorKey::Tab, 0}, {EditorKey::Tab, 1},     {EditorKey::Tab, 2},
        {EditorKey::Tab, 0}, {EditorKey::BackTab, 2}, {EditorKey::BackTab, 1},
    };
    for (const auto& [key, want] : presses) {
        Press(key);
        EXPECT_EQ(State().chosen, want);
    }
    // A new area at the end of the list comes after the others; with nothing chosen Tab
    // starts at the first and Shift+Tab at the last.
    DrawRect(Rect{10, 40, 30, 60});
    ASSERT_EQ(State().chosen, -1) << "a press beside every area drops the choice";
    Press(EditorKey::BackTab);
    EXPECT_EQ(State().chosen, 3);
    Press(EditorKey::Tab);
    EXPECT_EQ(State().chosen, 0);
}

TEST_F(KeyboardTest, EscapeAbandonsADragAResizeAndAnOpenPolygon)
{
    document.AppendArea(MakeArea(AreaShape::Rect, Rect{10, 10, 30, 30}));
    Hover({20, 20});
    editor->LeftButtonDown({20, 20}, false);
    editor->MouseMove({40, 30}, true);
    ASSERT_EQ(Areas()[0].bounds, (Rect{30, 20, 50, 40}));
    EXPECT_TRUE(editor->KeyPress(EditorKey::Escape, false));
    EXPECT_EQ(Areas()[0].bounds, (Rect{10, 10, 30, 30}));
    EXPECT_FALSE(host.captured);
    editor->MouseMove({45, 35}, true);
    editor->LeftButtonUp({45, 35});
    EXPECT_EQ(Areas()[0].bounds, (Rect{10, 10, 30, 30})) << "the rest of the drag moves nothing";
    EXPECT_NE(editor->History().UndoName(), kMoveStepName) << "the abandoned move leaves no step";

    Hover({10, 10});
    editor->LeftButtonDown({10, 10}, false);
    editor->MouseMove({5, 4}, true);
    EXPECT_EQ(host.readout.size, "25 \u00d7 26");
    editor->KeyPress(EditorKey::Escape, false);
    EXPECT_EQ(Areas()[0].bounds, (Rect{10, 10, 30, 30}));
    editor->LeftButtonUp({5, 4});

    State().tool = AreaShape::Poly;
    Hover({60, 60});
    Click({60, 60});
    Click({80, 60});
    Hover({70, 75});
    EXPECT_EQ(host.readout.size, "2 points");
    EXPECT_EQ(host.readout.position, "70, 75");
    EXPECT_TRUE(editor->KeyPress(EditorKey::Escape, false));
    EXPECT_EQ(Drawing(), nullptr);
    EXPECT_EQ(Areas().size(), 1u);
    EXPECT_TRUE(host.status.empty());
    EXPECT_EQ(host.readout.size, "");
    EXPECT_FALSE(editor->KeyPress(EditorKey::Escape, false)) << "nothing under way";

    // With no gesture under way Escape lets the chosen area go, as it lets a gesture go.
    Hover({200, 200});
    editor->KeyPress(EditorKey::Tab, false);
    ASSERT_EQ(editor->ChosenIndex(), 0);
    EXPECT_TRUE(editor->KeyPress(EditorKey::Escape, false));
    EXPECT_EQ(editor->ChosenIndex(), -1);
    EXPECT_EQ(Areas()[0].bounds, (Rect{10, 10, 30, 30}));
    EXPECT_FALSE(editor->KeyPress(EditorKey::Escape, false)) << "nothing chosen";
}

TEST_F(KeyboardTest, TheReadoutFollowsThePointerAndLeavesWithIt)
{
    Hover({30, 40});
    EXPECT_EQ(host.readout.position, "30, 40");
    EXPECT_EQ(host.readout.zoom, "100 %");
    editor->ZoomTo(200, Point{0, 0});
    Hover({30, 40});
    EXPECT_EQ(host.readout.position, "15, 20");
    editor->MouseLeft();
    EXPECT_EQ(host.readout.position, "");
    State().tool = AreaShape::Circle;
    Hover({20, 20});
    editor->LeftButtonDown({20, 20}, false);
    editor->MouseMove({60, 40}, true);
    EXPECT_EQ(host.readout.size, "r 10");
}

}  // namespace
