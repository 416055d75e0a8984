// The chosen area (the area list's row): a selection of its own that the pointer does not move,
// shown with the hovered area's marks, kept on its area through the list's changes and undo,
// and the area the keys, the popup and Area Properties act on.

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/AreaCommands.h"
#include "editor/AreaOrder.h"
#include "editor/DrawingTools.h"
#include "editor/EditorCommands.h"

namespace {

class ChoiceTest : public EditorFixture {
protected:
    void SetUp() override
    {
        appSettings.minAreaSize = 4;
        LoadPicture(200, 100);
        // Two areas apart and a third lying over the first one's right half.
        document.AppendArea(MakeArea(AreaShape::Rect, Rect{10, 10, 50, 50}));
        document.AppendArea(MakeArea(AreaShape::Rect, Rect{120, 10, 160, 50}));
        document.AppendArea(MakeArea(AreaShape::Rect, Rect{30, 20, 70, 60}));
        Hover({190, 90});  // beside every area
    }
};

TEST_F(ChoiceTest, TheChoiceShowsTheHoverMarksAndThePointerDoesNotMoveIt)
{
    Hover({130, 30});
    const std::vector<Rgb> secondHovered = Screen().Pixels();
    Hover({15, 15});
    const std::vector<Rgb> firstHovered = Screen().Pixels();
    Hover({190, 90});
    const std::vector<Rgb> outlines = Screen().Pixels();

    editor->ChooseArea(1);
    EXPECT_EQ(Screen().Pixels(), secondHovered) << "chosen, the area shows the marks a hover shows";
    Hover({130, 30});
    EXPECT_EQ(Screen().Pixels(), secondHovered) << "chosen and hovered, its marks are drawn once";
    Hover({15, 15});
    EXPECT_EQ(State().chosen, 1) << "the hover does not move the choice";
    EXPECT_EQ(Selected(), &Areas()[0]);
    const std::vector<Rgb> both = Screen().Pixels();
    EXPECT_NE(both, secondHovered);
    EXPECT_NE(both, firstHovered) << "the hovered area's marks show beside the chosen one's";

    editor->ChooseArea(std::nullopt);
    Hover({190, 90});
    EXPECT_EQ(Screen().Pixels(), outlines);
    editor->ChooseArea(7);
    EXPECT_EQ(State().chosen, -1) << "an index beyond the list chooses nothing";
}

// Without the list, presses leave the choice alone until one is made; with it (or once one is
// made) a press on an area chooses it and a press beside every area drops the choice.
TEST_F(ChoiceTest, PressesChooseWhileTheListFollowsOrOnceAChoiceIsMade)
{
    const auto click = [this](Point p) {
        Hover(p);
        Click(p);
    };
    click({130, 30});
    EXPECT_EQ(State().chosen, -1) << "the window alone keeps to the hover selection";

    editor->SetPressChooses(true);
    click({130, 30});
    EXPECT_EQ(State().chosen, 1);
    Hover({100, 80});
    Drag({100, 80}, {101, 81});  // too small: discarded, and the choice went with the press
    EXPECT_EQ(State().chosen, -1);
    DrawRect(Rect{80, 60, 110, 90});
    EXPECT_EQ(State().chosen, 3) << "a new area is chosen once it is finished";
    DrawPolygon({{150, 60}, {190, 60}, {170, 90}});
    EXPECT_EQ(State().chosen, 4);
    editor->Command(CMD_SELECT_TOOL, 0);
    Hover({130, 30});
    editor->RightButtonDown({130, 30});
    EXPECT_EQ(State().chosen, 1) << "the popup acts on the area it opened over";
    Hover({190, 90});
    editor->RightButtonDown({190, 90});
    EXPECT_EQ(State().chosen, -1) << "beside every area the popup acts on the map";
    click({130, 30});

    editor->SetPressChooses(false);
    click({15, 15});
    EXPECT_EQ(State().chosen, 0) << "once chosen, presses move the choice";
    click({100, 50});
    EXPECT_EQ(State().chosen, -1);
    click({15, 15});
    EXPECT_EQ(State().chosen, -1);
}

// Where the chosen area lies under another, the pointer takes the chosen one: an area
// reached from the list can be dragged.
TEST_F(ChoiceTest, TheChosenAreaWinsTheHoverWhereItLies)
{
    Hover({40, 30});
    EXPECT_EQ(Selected(), &Areas()[0]) << "the earlier area wins an overlap";
    editor->ChooseArea(2);
    Hover({190, 90});
    Hover({40, 30});
    EXPECT_EQ(Selected(), &Areas()[2]);
    Drag({40, 30}, {50, 35});
    EXPECT_EQ(Areas()[2].bounds, (Rect{40, 25, 80, 65}));
    EXPECT_EQ(Areas()[0].bounds, (Rect{10, 10, 50, 50}));
}

// The keys, the list's buttons, the popup's Delete and Area Properties take the chosen area,
// wherever the pointer is; without a choice they take the hovered one.
TEST_F(ChoiceTest, KeysAndCommandsActOnTheChosenAreaBeforeTheHoveredOne)
{
    editor->ChooseArea(1);
    Hover({15, 15});
    ASSERT_TRUE(editor->KeyPress(EditorKey::Right, true));
    EXPECT_EQ(Areas()[1].bounds, (Rect{130, 10, 170, 50}));
    EXPECT_EQ(Areas()[0].bounds, (Rect{10, 10, 50, 50}));

    MapArea edited = Areas()[1];
    edited.SetUrl("b.htm");
    host.areaEdit = edited;
    editor->Command(CMD_POPUP_PROPERTIES);
    ASSERT_EQ(host.areaProperties.size(), 1u);
    EXPECT_EQ(host.areaProperties[0].bounds, Areas()[1].bounds) << "the dialog shows the chosen area";
    EXPECT_EQ(Areas()[1].GetUrl(), "b.htm");

    ASSERT_TRUE(MoveSelectedArea(*editor, -1));
    EXPECT_EQ(Areas()[0].GetUrl(), "b.htm");
    EXPECT_EQ(State().chosen, 0);
    EXPECT_EQ(Selected(), &Areas()[1]) << "the hover stays on its own area";

    editor->DeleteKeyUp();
    ASSERT_EQ(Areas().size(), 2u);
    EXPECT_EQ(Areas()[0].bounds, (Rect{10, 10, 50, 50}));
    EXPECT_EQ(State().chosen, -1);
    editor->DeleteKeyUp();
    EXPECT_EQ(Areas().size(), 1u) << "with no choice the Delete key takes the hovered area";
}

// The choice stays on its area as areas come, go and move, by any hand and by undo; it goes
// with its area.
TEST_F(ChoiceTest, TheChoiceFollowsItsAreaThroughChangesAndUndo)
{
    editor->ChooseArea(1);
    editor->History().BeginStep("Insert");
    document.InsertArea(0, MakeArea(AreaShape::Rect, Rect{80, 60, 110, 90}));
    editor->History().EndStep();
    EXPECT_EQ(State().chosen, 2);
    editor->Undo();
    EXPECT_EQ(State().chosen, 1);
    editor->Redo();
    EXPECT_EQ(State().chosen, 2);
    DeleteSelectedArea(*editor, DeleteOrigin::DeleteKey);
    EXPECT_EQ(State().chosen, -1);
    editor->Undo();
    EXPECT_EQ(Areas()[2].bounds, (Rect{120, 10, 160, 50}));
    EXPECT_EQ(State().chosen, -1) << "an area brought back is not chosen again unasked";
    editor->ChooseArea(3);
    document.ClearAreas();
    EXPECT_EQ(State().chosen, -1);
    EXPECT_EQ(editor->TargetArea(), nullptr);
}

// Area Properties while a polygon is being drawn shows its placed points; new links alone keep
// the drawing going, typed coordinates finish the area as typed (one step, links and all).
TEST_F(ChoiceTest, AreaPropertiesWhileDrawingAppliesTheTypedCoordinates)
{
    document.ClearAreas();
    editor->Command(CMD_SELECT_TOOL, 2);
    for (Point p : {Point{20, 20}, Point{80, 20}}) {
        Hover(p);
        Click(p);
    }
    MapArea links = AreaDrawnSoFar(*Drawing());
    links.SetUrl("p.htm");
    host.areaEdit = links;
    editor->LeftButtonDoubleClick({80, 20});
    ASSERT_EQ(host.areaProperties.size(), 1u);
    EXPECT_EQ(host.areaProperties[0].points, (std::vector<Point>{{20, 20}, {80, 20}}));
    ASSERT_NE(Drawing(), nullptr) << "unchanged coordinates: the polygon is still open";
    EXPECT_EQ(Drawing()->area.GetUrl(), "p.htm");

    MapArea typed = links;
    typed.points = {{20, 20}, {80, 20}, {50, 70}};
    host.areaEdit = typed;
    editor->SetPressChooses(true);
    editor->LeftButtonDoubleClick({80, 20});
    EXPECT_EQ(Drawing(), nullptr);
    EXPECT_EQ(State().dragMode, DragMode::None);
    EXPECT_FALSE(host.captured) << "the finished polygon gives the mouse back";
    ASSERT_EQ(Areas().size(), 1u);
    EXPECT_EQ(Areas()[0].points, typed.points);
    EXPECT_EQ(Areas()[0].GetUrl(), "p.htm");
    EXPECT_EQ(State().chosen, 0);
    EXPECT_EQ(editor->History().UndoName(), kDrawStepName);
    editor->Undo();
    EXPECT_TRUE(Areas().empty());
}

}  // namespace
