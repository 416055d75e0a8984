// The popup menu's items and commands, the Delete key, and copy and paste through the
// program-wide area clipboard.

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/AreaPopupItems.h"
#include "editor/EditorCommands.h"
#include "model/MapArea.h"

namespace {

// Copy and Delete act on the area under the pointer, so the tests hover over an area before they
// ask for either. The picture's size of 400 by 300 is what the paste positions below are worked
// out from.
class AreaCommandsTest : public EditorFixture {
protected:
    void SetUp() override { LoadPicture(400, 300); }
    // Answers the new area's index.
    size_t AddRect(Rect r)
    {
        DrawRect(r);
        return Areas().size() - 1;
    }
    void Copy() { editor->CopyRequested(); }
    // A paste request carries no position; the editor uses the last one the mouse reported, so the
    // pointer has to move first.
    void PasteAt(Point client)
    {
        Hover(client);
        editor->PasteRequested();
    }
    // The reference points into items, which the next call replaces, so use the result before
    // asking for another item. A missing command throws, which fails the test instead of handing
    // back some other item.
    const PopupMenuItem& Item(int command)
    {
        items = AreaPopupItems(State());
        for (const PopupMenuItem& item : items)
            if (!item.separator && item.command == command)
                return item;
        throw std::runtime_error("no such item");
    }
    std::vector<PopupMenuItem> items;
};

TEST_F(AreaCommandsTest, PopupListsItsItemsInOrder)
{
    const std::vector<PopupMenuItem> all = AreaPopupItems(State());
    std::vector<std::string> texts;
    for (const PopupMenuItem& item : all)
        texts.push_back(item.separator ? "-" : item.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"&Rectangle", "C&ircle", "&Polygon", "-", "&Delete", "&Copy",
                                               "P&aste", "-", "Pr&operties"}));
    EXPECT_TRUE(all[0].checked);
    EXPECT_FALSE(all[4].enabled) << "Delete with nothing selected";
    // Copy stays enabled with nothing selected because it still has an effect then: it empties the
    // clipboard, as CopyWithNothingSelectedEmptiesTheClipboard shows.
    EXPECT_TRUE(all[5].enabled);
    EXPECT_FALSE(all[6].enabled) << "Paste with an empty clipboard";
}

TEST_F(AreaCommandsTest, ChoosingCircleChecksItSetsTheToolbarAndDrawsCircles)
{
    editor->Command(CMD_POPUP_CIRCLE);
    EXPECT_TRUE(Item(CMD_POPUP_CIRCLE).checked);
    EXPECT_FALSE(Item(CMD_POPUP_RECTANGLE).checked);
    EXPECT_EQ(host.toolButton, 2);
    EXPECT_EQ(appSettings.currentTool, 2);
    DrawRect({10, 10, 60, 60});
    EXPECT_EQ(Areas()[0].shape, AreaShape::Circle);
}

TEST_F(AreaCommandsTest, ToolbarToolCommandAcceptsOnlyItsThreeTools)
{
    // The command's argument counts the tools from 0 while the stored setting counts them from 1:
    // argument 2 picks the polygon, which is kept as 3.
    editor->Command(CMD_SELECT_TOOL, 2);
    EXPECT_EQ(State().tool, AreaShape::Poly);
    // An argument outside the three tools must change neither the editor's tool nor the stored
    // setting.
    editor->Command(CMD_SELECT_TOOL, 7);
    EXPECT_EQ(State().tool, AreaShape::Poly);
    EXPECT_EQ(appSettings.currentTool, 3);
}

TEST_F(AreaCommandsTest, NewWindowTakesTheStoredToolOrTheRectangleForAnUnknownOne)
{
    for (const auto& [stored, want] :
         {std::pair{3, AreaShape::Poly}, std::pair{9, AreaShape::Rect}, std::pair{0, AreaShape::Rect}}) {
        // The editor takes its tool from the setting while it is being built, so the value has to
        // be in place before that.
        appSettings.currentTool = stored;
        MapDocument other;
        RecordingHost otherHost;
        MapEditor otherEditor(other, otherHost);
        EXPECT_EQ(otherEditor.State().tool, want) << "stored " << stored;
    }
}

TEST_F(AreaCommandsTest, PasteLandsAtTheLastMousePositionPushedBackIntoThePicture)
{
    AddRect({10, 10, 110, 60});
    Hover({50, 30});
    Copy();
    // The copied area is 100 wide and 50 high, so at the pointer it would reach from 380,290 to
    // 480,340. That is 80 too far right and 40 too far down, so it moves back to 300,250 with its
    // size unchanged.
    PasteAt({380, 290});
    ASSERT_EQ(document.Map().AreaCount(), 2);
    const MapArea& pasted = Areas()[1];
    EXPECT_EQ(pasted.bounds, (Rect{300, 250, 400, 300}));
    EXPECT_EQ(editor->Views()[1].box, (Rect{300, 250, 400, 300}));
    EXPECT_TRUE(host.Logged("invalidate erase"));
}

TEST_F(AreaCommandsTest, PastingThreeTimesStacksThreeAreasAndKeepsTheClipboard)
{
    const size_t source = AddRect({10, 10, 60, 60});
    MapArea links;
    links.SetUrl("a.htm");
    document.SetLinks(source, links);
    Hover({30, 30});
    Copy();
    // The source changes after the copy. The pasted areas must still carry "a.htm", which shows
    // that the clipboard holds a copy of its own and does not refer back to the area in the map.
    links.SetUrl("changed.htm");
    document.SetLinks(source, links);
    for (int i = 0; i < 3; ++i)
        PasteAt({200, 150});
    ASSERT_EQ(document.Map().AreaCount(), 4);
    for (int i = 1; i <= 3; ++i) {
        // Repeated pastes are not staggered: with the pointer still, each lands exactly on the one
        // before.
        EXPECT_EQ(Areas()[size_t(i)].bounds, (Rect{200, 150, 250, 200}));
        EXPECT_EQ(Areas()[size_t(i)].url, "a.htm");
    }
    EXPECT_NE(AreaClipboardContent(), nullptr);
}

TEST_F(AreaCommandsTest, PolygonPasteMovesItsFirstVertexToThePointer)
{
    DrawPolygon({{20, 20}, {80, 30}, {40, 90}});
    Hover({45, 45});
    Copy();
    // The first vertex goes from 20,20 to 200,100, a shift of 180 and 80. The same shift takes the
    // third vertex from 40,90 to 220,170.
    PasteAt({200, 100});
    ASSERT_EQ(document.Map().AreaCount(), 2);
    const MapArea& pasted = Areas()[1];
    EXPECT_EQ(pasted.points[0], (Point{200, 100}));
    EXPECT_EQ(pasted.points[2], (Point{220, 170}));
}

TEST_F(AreaCommandsTest, CopyWithNothingSelectedEmptiesTheClipboard)
{
    AddRect({10, 10, 60, 60});
    Hover({30, 30});
    Copy();
    // Without a filled clipboard here, the checks after the second copy would pass without proving
    // anything.
    ASSERT_TRUE(Item(CMD_POPUP_PASTE).enabled);
    Hover({300, 200});
    Copy();
    EXPECT_EQ(AreaClipboardContent(), nullptr);
    EXPECT_FALSE(Item(CMD_POPUP_PASTE).enabled);
}

TEST_F(AreaCommandsTest, PopupDeleteEmptiesTheClipboardAndTheKeyDoesNot)
{
    const std::vector<Rgb> bare = Screen().Pixels();
    AddRect({10, 10, 60, 60});
    AddRect({100, 100, 160, 160});
    Hover({30, 30});
    Copy();
    // The key removes the area that was copied, yet the clipboard keeps its content.
    editor->DeleteKeyUp();
    EXPECT_EQ(document.Map().AreaCount(), 1);
    EXPECT_NE(AreaClipboardContent(), nullptr);
    Hover({130, 130});
    EXPECT_TRUE(Item(CMD_POPUP_DELETE).enabled);
    // The popup's Delete empties the clipboard even though it holds a different area from the one
    // being deleted.
    editor->Command(CMD_POPUP_DELETE);
    EXPECT_EQ(document.Map().AreaCount(), 0);
    EXPECT_EQ(AreaClipboardContent(), nullptr);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_EQ(Screen().Pixels(), bare) << "outline and marks leave with the area";
}

TEST_F(AreaCommandsTest, KeysPostCopyAndPasteAndCtrlXDoesNothing)
{
    // Characters 3, 22 and 24 are the control codes of Ctrl+C, Ctrl+V and Ctrl+X. The first two
    // only queue a request with the host; nothing is copied or pasted here.
    editor->Character(3);
    editor->Character(22);
    editor->Character(24);
    EXPECT_EQ(host.posted, (std::vector<PostedRequest>{PostedRequest::CopyArea, PostedRequest::PasteArea}));
    // The popup's commands go by the same queue as the keys, adding two requests to the two
    // already there.
    editor->Command(CMD_POPUP_COPY);
    editor->Command(CMD_POPUP_PASTE);
    EXPECT_EQ(host.posted.size(), 4u);
}

TEST_F(AreaCommandsTest, CopyInOneMapPastesOntoTheOtherMapsPicture)
{
    AddRect({10, 10, 60, 60});
    Hover({30, 30});
    Copy();
    MapDocument other;
    RecordingHost otherHost;
    MapEditor otherEditor(other, otherHost);
    LoadPictureInto(otherEditor, 200, 100);
    // Each editor keeps its own pointer position. From 190,90 the 50 by 50 area would end at
    // 240,140, so it is pushed back to 150,50 to fit the picture of 200 by 100.
    otherEditor.MouseMove({190, 90}, false);
    otherEditor.PasteRequested();
    ASSERT_EQ(other.Map().AreaCount(), 1);
    EXPECT_EQ(other.Map().Areas()[0].bounds, (Rect{150, 50, 200, 100})) << "kept inside the other picture";
}

TEST_F(AreaCommandsTest, PasteIntoAMapWithoutPictureDoesNothing)
{
    AddRect({10, 10, 60, 60});
    Hover({30, 30});
    Copy();
    MapDocument bare;
    RecordingHost bareHost;
    MapEditor bareEditor(bare, bareHost);
    // The clipboard is full at this point, so the lack of a picture is all that keeps the area
    // out.
    bareEditor.PasteRequested();
    EXPECT_EQ(bare.Map().AreaCount(), 0);
}

TEST_F(AreaCommandsTest, RightButtonClosesAnOpenPolygonAndOtherwiseOpensThePopup)
{
    editor->Command(CMD_SELECT_TOOL, 0);
    editor->LeftButtonDown({10, 10}, false);
    editor->MouseMove({50, 50}, true);
    editor->RightButtonDown({50, 50});
    EXPECT_TRUE(host.popups.empty()) << "while a rectangle is dragged";
    editor->LeftButtonUp({50, 50});
    editor->RightButtonDown({200, 200});
    EXPECT_EQ(host.popups, (std::vector<Point>{{200, 200}}));
}

TEST_F(AreaCommandsTest, PropertiesOpensTheAreaOrTheMap)
{
    const size_t a = AddRect({10, 10, 60, 60});
    // With no area under the pointer, the command falls back to the map's own properties.
    editor->Command(CMD_POPUP_PROPERTIES);
    EXPECT_EQ(host.mapProperties, 1);
    Hover({30, 30});
    // This has to be a copy: the area in the map takes the new link below, while the dialog must
    // have been shown the area as it was.
    const MapArea shown = Areas()[a];
    MapArea accepted = shown;
    accepted.SetUrl("b.htm");
    // The host plays the dialog, and this is the area it answers as accepted.
    host.areaEdit = accepted;
    editor->Command(CMD_POPUP_PROPERTIES);
    EXPECT_EQ(host.areaProperties, (std::vector<MapArea>{shown}));
    EXPECT_EQ(Areas()[a].url, "b.htm") << "what the dialog accepts goes into the map";
}

// The popup can open while the left button still moves an area; its Delete must not leave a
// move running without an area.
TEST_F(AreaCommandsTest, PopupDeleteDuringAMoveEndsTheMove)
{
    AddRect({10, 10, 60, 60});
    Hover({30, 30});
    editor->LeftButtonDown({30, 30}, false);
    editor->MouseMove({35, 35}, true);
    editor->Command(CMD_POPUP_DELETE);
    EXPECT_EQ(State().dragMode, DragMode::None);
    EXPECT_FALSE(host.captured);
    // The rest of the gesture still arrives after the deletion and must find no move to carry on.
    editor->MouseMove({40, 40}, true);
    editor->LeftButtonUp({40, 40});
    EXPECT_EQ(document.Map().AreaCount(), 0);
}

}  // namespace
