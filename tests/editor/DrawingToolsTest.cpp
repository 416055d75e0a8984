// Drawing new areas: rectangles and circles by dragging, polygons by clicks closed with the
// right button, and the size rule.

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/DrawingTools.h"
#include "editor/EditorCommands.h"
#include "model/MapArea.h"

namespace {

using DrawingToolsTest = EditorFixture;

// A click is a drag whose press and release meet, so the rectangle is 0 x 0 and falls under the
// minimum left by the default settings. The refusal must also end the gesture: drag mode and mouse
// capture are gone, and the screen equals what a new editor paints for the same empty list.
TEST_F(DrawingToolsTest, PlainClickWithRectangleToolIsDiscardedWithTheMessage)
{
    LoadPicture(200, 150);
    const std::vector<uint8_t> original = Pixels();
    Click({50, 50});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Area is smaller than minimum configured size, Discarding.");
    EXPECT_EQ(host.messages[0].caption, "Area Size Error");
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(document.Map().AreaCount(), 0);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_EQ(State().dragMode, DragMode::None);
    EXPECT_FALSE(host.captured);
    EXPECT_EQ(Screen().Pixels(), OutlinesOnlyScreen());
}

// Each drag starts at (10, 10), so the end point gives the size. With a minimum of 4, one short
// side is enough to refuse: 3 x 40 fails although it is tall, 4 x 4 is just kept, and the circle's
// drag of 30 x 3 fails as well.
TEST_F(DrawingToolsTest, MinimumSizeDecidesWhichDrawnAreasAreKept)
{
    struct Case {
        AreaShape tool;
        Point to;
        bool kept;
    } cases[] = {
        {AreaShape::Rect, {13, 50}, false},  // 3 x 40
        {AreaShape::Rect, {14, 14}, true},   // 4 x 4
        {AreaShape::Circle, {40, 13}, false},
        {AreaShape::Circle, {20, 20}, true},
    };
    LoadPicture(200, 150);
    appSettings.minAreaSize = 4;
    for (const Case& c : cases) {
        // All cases share one editor and host, so areas and messages are emptied first; otherwise
        // the counts below would add up from case to case.
        document.ClearAreas();
        host.messages.clear();
        State().tool = c.tool;
        Hover({10, 10});
        Drag({10, 10}, c.to);
        EXPECT_EQ(document.Map().AreaCount(), c.kept ? 1 : 0) << "to " << c.to.x << "," << c.to.y;
        EXPECT_EQ(host.messages.size(), c.kept ? 0u : 1u);
    }
}

TEST_F(DrawingToolsTest, DragUpAndLeftKeepsBoundsAsDrawnWhileTheOutlineIsNormalised)
{
    LoadPicture(200, 150);
    // This colour comes from the picture's bitmap and not from the screen, so it is the value
    // without any outline over it.
    const Rgb before = PixelAt(40, 60);
    Hover({100, 100});
    Drag({100, 100}, {40, 60});
    ASSERT_EQ(document.Map().AreaCount(), 1);
    const MapArea& area = Areas()[0];
    // The stored bounds keep the order of press and release, here left 100 and right 40. Code that
    // needs left below right must normalise them first, as the region's box does on the next
    // check.
    EXPECT_EQ(area.bounds, (Rect{100, 100, 40, 60}));
    EXPECT_EQ(area.BuildRegion().Box(), (Rect{40, 60, 100, 100}));
    EXPECT_NE(Screen().At(40, 60), before) << "the outline's corner lies at the normalised corner";
    EXPECT_EQ(Selected(), nullptr) << "nothing is selected until the mouse moves again";
}

TEST_F(DrawingToolsTest, CursorIsTheDrawingOneUntilTheAreaIsFinished)
{
    LoadPicture(200, 150);
    // The press, move and release are sent one by one because the cursor and the capture have to
    // be read while the button is still down.
    editor->LeftButtonDown({10, 10}, false);
    EXPECT_EQ(host.cursor, CursorKind::Drawing);
    EXPECT_TRUE(host.captured);
    editor->MouseMove({60, 60}, true);
    editor->LeftButtonUp({60, 60});
    EXPECT_EQ(host.cursor, CursorKind::Arrow);
    EXPECT_FALSE(host.captured);
}

TEST_F(DrawingToolsTest, ThreeClickPolygonHoldsFourPointsEndingWithTheFloatingOne)
{
    LoadPicture(200, 150);
    const Point p{20, 20}, q{120, 30}, r{60, 100};
    editor->Command(CMD_SELECT_TOOL, 2);
    Click(p);
    EXPECT_EQ(host.status, "Use Right Mouse Button To End Polygon") << "while the polygon is open";
    Click(q);
    Click(r);
    editor->RightButtonDown(r);
    ASSERT_EQ(document.Map().AreaCount(), 1);
    const MapArea& area = Areas()[0];
    EXPECT_EQ(area.shape, AreaShape::Poly);
    // While a polygon is open, one extra vertex floats after the placed ones. Closing keeps it, so
    // three clicks give p, q, r and a fourth point equal to r, where the last click left it.
    ASSERT_EQ(area.PointCount(), 4);
    EXPECT_EQ(area.points[0], p);
    EXPECT_EQ(area.points[1], q);
    EXPECT_EQ(area.points[2], r);
    EXPECT_EQ(area.points[3], r);
    EXPECT_EQ(host.status, "") << "have the hint still shown after the polygon closed, want it gone";
    EXPECT_FALSE(host.captured);
}

TEST_F(DrawingToolsTest, PolygonKeepsTheMouseAndIgnoresHoverWhileOpen)
{
    LoadPicture(200, 150);
    // A finished area is needed for the hover to have something to hit: (160, 110) lies inside it
    // and would select it if no polygon were open.
    DrawRect({150, 100, 190, 140});
    editor->Command(CMD_SELECT_TOOL, 2);
    Click({20, 20});
    EXPECT_TRUE(host.captured);
    EXPECT_EQ(State().dragMode, DragMode::Drawing);
    const DrawnArea* drawing = Drawing();
    ASSERT_NE(drawing, nullptr);
    Hover({160, 110});
    EXPECT_EQ(Drawing(), drawing) << "hovering another area while a polygon is open";
    EXPECT_EQ(Selected(), nullptr);
    editor->LeftButtonDown({-30, 40}, false);  // outside the client: the toolbar, say
    EXPECT_EQ(drawing->pointCount, 1);
}

// The open polygon holds the mouse, so a press it ignores still has its drag and release
// delivered here; neither may carry the floating vertex to where that press happened.
TEST_F(DrawingToolsTest, PressIgnoredWhilePolygonIsOpenLeavesTheFloatingVertex)
{
    // The client is 200 x 150, so (40, -66) and (250, 60) lie outside it. (150, 60) is inside and
    // is ignored because of Ctrl alone.
    struct Case {
        const char* what;
        Point press;
        bool ctrl;
    } cases[] = {
        {"outside the client, above", {40, -66}, false},
        {"outside the client, right", {250, 60}, false},
        {"with Ctrl", {150, 60}, true},
    };
    LoadPicture(200, 150);
    for (const Case& c : cases) {
        editor->Command(CMD_SELECT_TOOL, 2);
        Click({20, 20});
        Click({120, 30});
        // The pointer leads into the editor's own state, so it may be read only while this polygon
        // is open; each case fetches it again.
        const DrawnArea* drawing = Drawing();
        ASSERT_NE(drawing, nullptr);
        const std::vector<Rgb> before = Screen().Pixels();
        editor->LeftButtonDown(c.press, c.ctrl);
        editor->MouseMove({100, 100}, true);  // dragged back over the picture
        editor->LeftButtonUp({100, 100});
        EXPECT_EQ(drawing->pointCount, 2) << c.what;
        // The floating vertex sits at the index given by the count of placed ones. With two placed
        // it is vertices[2], and after the next accepted click it is vertices[3].
        EXPECT_EQ(drawing->vertices[2], (Point{120, 30}))
            << c.what << ": have the floating vertex moved, want it where the last click left it";
        EXPECT_EQ(Screen().Pixels(), before) << c.what << ": the outline moved";
        Click({60, 100});  // the next accepted click places a vertex again
        EXPECT_EQ(drawing->pointCount, 3) << c.what;
        EXPECT_EQ(drawing->vertices[3], (Point{60, 100})) << c.what;
        editor->RightButtonDown({60, 100});
    }
    // The list is not cleared between cases, so three areas mean that each polygon could still be
    // closed and kept after the ignored press.
    EXPECT_EQ(document.Map().AreaCount(), 3);
}

TEST_F(DrawingToolsTest, PolygonWithEmptyRegionIsDroppedSilently)
{
    LoadPicture(200, 150);
    const std::vector<uint8_t> original = Pixels();
    // The two clicks and the floating vertex give (20, 20), (80, 20) and (80, 20) again, all on
    // one line, so nothing is enclosed. Unlike an area below the minimum size, this one goes
    // without a message.
    DrawPolygon({{20, 20}, {80, 20}});
    EXPECT_EQ(document.Map().AreaCount(), 0);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Screen().Pixels(), OutlinesOnlyScreen());
}

// The first edge follows the floating vertex; when the second press lands away from the first
// release, the line to the old spot must not stay behind.
TEST_F(DrawingToolsTest, FinishedPolygonLeavesOnlyItsOutlineInThePicture)
{
    LoadPicture(200, 150);
    const std::vector<uint8_t> original = Pixels();
    editor->Command(CMD_SELECT_TOOL, 2);
    Drag({20, 20}, {90, 40});    // first release at (90, 40)
    Drag({120, 60}, {130, 70});  // second press elsewhere
    Click({60, 120});
    editor->RightButtonDown({60, 120});
    ASSERT_EQ(document.Map().AreaCount(), 1);
    EXPECT_EQ(Screen().Pixels(), OutlinesOnlyScreen());
    // The screen check alone would miss an outline written into the bitmap, so the bytes are also
    // compared with the copy taken before drawing.
    EXPECT_EQ(Pixels(), original);
}

TEST_F(DrawingToolsTest, SwitchingToolWhileAPolygonIsOpenRestartsWithoutResidue)
{
    LoadPicture(200, 150);
    const std::vector<uint8_t> original = Pixels();
    editor->Command(CMD_SELECT_TOOL, 2);
    Drag({20, 20}, {90, 40});
    Click({60, 100});
    // Choosing another tool abandons the open polygon, even with two vertices placed: the list
    // afterwards holds the rectangle alone.
    editor->Command(CMD_SELECT_TOOL, 0);
    Drag({100, 100}, {150, 140});
    ASSERT_EQ(document.Map().AreaCount(), 1);
    const MapArea& area = Areas()[0];
    EXPECT_EQ(area.shape, AreaShape::Rect);
    EXPECT_EQ(area.bounds, (Rect{100, 100, 150, 140}));
    EXPECT_EQ(Screen().Pixels(), OutlinesOnlyScreen());
    EXPECT_EQ(Pixels(), original);
}

TEST_F(DrawingToolsTest, FullPolygonRefusesFurtherVerticesAndSaysHowToClose)
{
    LoadPicture(200, 150);
    editor->Command(CMD_SELECT_TOOL, 2);
    // x runs from 10 to 154 and y swaps between 10 and 100, so every click stays inside the client
    // and no two neighbours coincide. The 49 placed vertices and the floating one make up the
    // limit of 50.
    for (int i = 0; i < 49; ++i)
        Click({10 + 3 * i, i % 2 == 0 ? 10 : 100});
    const DrawnArea* drawing = Drawing();
    ASSERT_NE(drawing, nullptr);
    ASSERT_EQ(drawing->pointCount, 49);
    // The point is copied, since the checks below compare it with the same slot after the refused
    // press, its drag and its release.
    const Point floating = drawing->vertices[49];
    editor->LeftButtonDown({180, 140}, false);
    EXPECT_EQ(drawing->pointCount, 49);
    EXPECT_EQ(drawing->vertices[49], floating);
    EXPECT_NE(host.status.find("Right Mouse Button"), std::string::npos);
    EXPECT_NE(host.status, "Use Right Mouse Button To End Polygon");
    EXPECT_EQ(host.status, "Polygon Is Full (50 Points), Use Right Mouse Button To End Polygon");
    editor->MouseMove({170, 130}, true);
    editor->LeftButtonUp({170, 130});
    EXPECT_EQ(host.status, "Polygon Is Full (50 Points), Use Right Mouse Button To End Polygon")
        << "the release must not take the notice away before it is read";
    EXPECT_EQ(drawing->pointCount, 49);
    EXPECT_EQ(drawing->vertices[49], floating)
        << "have the refused press's drag and release move the floating vertex, want it kept";
    editor->RightButtonDown({180, 140});
    ASSERT_EQ(document.Map().AreaCount(), 1);
    EXPECT_EQ(Areas()[0].PointCount(), 50);
}

// The border size is taken when the area is drawn: changing it later leaves the outline as it was.
TEST_F(DrawingToolsTest, NewAreaKeepsTheBorderSizeItWasDrawnWith)
{
    LoadPicture(200, 150);
    appSettings.borderSize = 3;
    DrawRect({10, 10, 50, 50});
    ASSERT_EQ(document.Map().AreaCount(), 1);
    // (150, 140) is off the rectangle, so both captures show it unselected and differ in nothing
    // but the setting.
    Hover({150, 140});
    const std::vector<Rgb> wide = Screen().Pixels();
    // The left side of the frame covers x 10, 11 and 12; y 30 is halfway down, clear of the
    // corners.
    EXPECT_NE(Screen().At(12, 30), PixelAt(12, 30)) << "the third pixel of a 3-wide frame";
    appSettings.borderSize = 1;
    EXPECT_EQ(Screen().Pixels(), wide);
}

TEST_F(DrawingToolsTest, AnUnfinishedAreaIsNotInTheMap)
{
    LoadPicture(200, 150);
    editor->Command(CMD_SELECT_TOOL, 2);
    Click({20, 20});
    Click({120, 30});
    EXPECT_EQ(document.Map().AreaCount(), 0);
    EXPECT_FALSE(document.Changed());
    // The editor is destroyed with the polygon still open, and that must not add it to the
    // document. From here on the fixture's helpers that go through the editor can't be called.
    editor.reset();
    EXPECT_EQ(document.Map().AreaCount(), 0);
}

}  // namespace
