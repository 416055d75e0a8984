// Scroll positions, bars and auto-scroll of the map view.

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/MapScroller.h"
#include "model/MapArea.h"
#include "tests/model/MapMaking.h"

namespace {

class MapScrollerTest : public EditorFixture {
protected:
    // The 400 x 300 picture in a 300 x 200 client.
    void SetUp() override
    {
        LoadPicture(400, 300);
        // Loading sizes the client to the whole picture, so the shrinking must come second. It
        // leaves 100 pixels to scroll in each direction.
        editor->Resize(300, 200);
    }
    int H() const { return editor->State().hScrollPos; }
    int V() const { return editor->State().vScrollPos; }
};

TEST_F(MapScrollerTest, LinePageAndThumbStepsStopAtTheFarEdge)
{
    // The steps build on each other. A line is 5 and a page 50, so the position goes 0, 5, 55, 50,
    // 0 and stays at 0 for a further line back. Thumb tracking to 10 leaves it at 70; the page
    // after that would reach 120 and is held at 100, the picture's 400 less the client's 300.
    struct Step {
        ScrollAction action;
        int thumb;
        int want;
    } steps[] = {
        {ScrollAction::LineForward, 0, 5},   {ScrollAction::PageForward, 0, 55},
        {ScrollAction::LineBack, 0, 50},     {ScrollAction::PageBack, 0, 0},
        {ScrollAction::LineBack, 0, 0},      {ScrollAction::ThumbPosition, 70, 70},
        {ScrollAction::ThumbTrack, 10, 70},  {ScrollAction::PageForward, 0, 100},
        {ScrollAction::LineForward, 0, 100}, {ScrollAction::ThumbPosition, 400, 100},
    };
    for (const Step& s : steps) {
        editor->Scroll(ScrollAxis::Horizontal, s.action, s.thumb);
        EXPECT_EQ(H(), s.want) << "action " << int(s.action);
        EXPECT_EQ(host.bars[ScrollAxis::Horizontal].position, H());
    }
    EXPECT_EQ(host.bars[ScrollAxis::Horizontal], (ScrollBarSetting{0, 400, 300, 100, true}));
}

TEST_F(MapScrollerTest, VerticalStepsScrollTheContentsAndUpdateAtOnce)
{
    host.log.clear();
    editor->Scroll(ScrollAxis::Vertical, ScrollAction::PageForward);
    EXPECT_EQ(V(), 50);
    // Scrolling forward moves the contents up, so the offset handed to the host is negative while
    // the position grows.
    EXPECT_EQ(host.scrolled.back(), (Point{0, -50}));
    EXPECT_TRUE(host.Logged("update"));
    editor->Scroll(ScrollAxis::Vertical, ScrollAction::PageForward);
    EXPECT_EQ(V(), 100) << "the bottom edge stays at the client's bottom";
    host.log.clear();
    // The end of a scroll repaints without moving. The log was cleared just before, so the entry
    // found can only come from this call.
    editor->Scroll(ScrollAxis::Vertical, ScrollAction::EndScroll);
    EXPECT_TRUE(host.Logged("invalidate"));
    EXPECT_EQ(V(), 100);
}

TEST_F(MapScrollerTest, ClicksMapThroughTheScrollPosition)
{
    editor->Scroll(ScrollAxis::Horizontal, ScrollAction::ThumbPosition, 100);
    editor->Scroll(ScrollAxis::Vertical, ScrollAction::LineForward);
    Hover({10, 10});
    Drag({10, 10}, {60, 50});
    ASSERT_EQ(Areas().size(), 1u);
    // The positions are 100 across and 5 down, and both ends of the drag are shifted by them: (10,
    // 10) becomes (110, 15) and (60, 50) becomes (160, 55).
    EXPECT_EQ(Areas()[0].bounds, (Rect{110, 15, 160, 55}));
}

TEST_F(MapScrollerTest, EnlargingUntilTheSumsMeetShowsThePictureFromItsOrigin)
{
    editor->Scroll(ScrollAxis::Horizontal, ScrollAction::PageForward);
    editor->Scroll(ScrollAxis::Vertical, ScrollAction::PageForward);
    // Width and height are added up and compared with the picture's 400 + 300, not axis by axis. A
    // client 340 high is taller than the picture, yet the vertical position stays while the sum is
    // below 700; at 710 both return to 0, although 380 is narrower than the picture.
    editor->Resize(350, 340);  // 690 < 700: positions kept
    EXPECT_EQ(H(), 50);
    EXPECT_EQ(V(), 50);
    editor->Resize(380, 330);  // 710 >= 700
    EXPECT_EQ(H(), 0);
    EXPECT_EQ(V(), 0);
    EXPECT_EQ(host.bars[ScrollAxis::Horizontal].position, 0);
    EXPECT_EQ(host.bars[ScrollAxis::Vertical].position, 0);
    EXPECT_FALSE(host.bars[ScrollAxis::Vertical].Needed());
    Hover({10, 10});
    Drag({10, 10}, {60, 50});
    EXPECT_EQ(Areas()[0].bounds, (Rect{10, 10, 60, 50}));
}

TEST_F(MapScrollerTest, DragOutsideTheRightEdgeScrollsOneLinePerMove)
{
    DrawRect({200, 50, 250, 100});
    // The hover selects the rectangle just drawn, so the press that follows starts to move it
    // instead of drawing a new one.
    Hover({220, 70});
    editor->LeftButtonDown({220, 70}, false);
    for (int i = 1; i <= 3; ++i) {
        editor->MouseMove({310, 70}, true);
        EXPECT_EQ(H(), 5 * i);
    }
    // Beyond the left edge the same rule works backwards: one move takes one line off, from 15 to
    // 10.
    editor->MouseMove({-10, 70}, true);  // picture x -10 + 15: still on the picture
    EXPECT_EQ(H(), 10);
    editor->LeftButtonUp({100, 70});
    editor->MouseMove({310, 70}, false);
    EXPECT_EQ(H(), 10) << "no auto-scroll without a drag";
}

TEST_F(MapScrollerTest, ResetDisablesBothBars)
{
    editor->Scroll(ScrollAxis::Horizontal, ScrollAction::PageForward);
    editor->Scroller().Reset();
    EXPECT_EQ(H(), 0);
    EXPECT_EQ(editor->State().hScrollMax, 0);
    EXPECT_EQ(host.bars[ScrollAxis::Horizontal], (ScrollBarSetting{0, 0, 0, 0, false}));
    EXPECT_EQ(host.bars[ScrollAxis::Vertical], (ScrollBarSetting{0, 0, 0, 0, false}));
}

// Choosing an area (a row of the area list, a checker finding, Tab) scrolls as little as it takes
// to show it at the view's zoom: the 400 x 300 picture in the 300 x 200 client.
TEST_F(MapScrollerTest, ChoosingAnAreaScrollsItIntoViewAtTheZoom)
{
    // The far edge decides when the area lies beyond the view: 390 - 300 and 290 - 200 give (90,
    // 90), whichever way it was drawn. At 200 % the edges double first, so 780 - 300 and 580 - 200
    // give (480, 380). An area 350 wide can't fit in 300: from 0 the view moves to 20, where the
    // area starts, while a view from 50 to 350 already lies inside it and stays.
    const struct {
        const char* what;
        int percent;
        Point from;  // scroll position before, content pixels
        MapArea area;
        Point want;
    } cases[] = {
        {"already in view", 100, {0, 0}, ShapedArea(AreaShape::Rect, {10, 10, 60, 50}), {0, 0}},
        {"beyond the far corner, drawn right to left",
         100,
         {0, 0},
         ShapedArea(AreaShape::Rect, {390, 290, 350, 250}),
         {90, 90}},
        {"before the near corner", 100, {100, 100}, ShapedArea(AreaShape::Rect, {10, 10, 60, 50}), {10, 10}},
        {"a polygon below on the right",
         100,
         {0, 0},
         ShapedArea(AreaShape::Poly, {}, {{300, 220}, {380, 230}, {340, 280}}),
         {80, 79}},
        {"wider than the client, partly shown: the client goes inside it",
         100,
         {0, 0},
         ShapedArea(AreaShape::Rect, {20, 20, 370, 60}),
         {20, 0}},
        {"wider than the client and filling it: stays",
         100,
         {50, 0},
         ShapedArea(AreaShape::Rect, {20, 20, 370, 60}),
         {50, 0}},
        {"the default area has no place of its own",
         100,
         {100, 100},
         ShapedArea(AreaShape::Default, {}),
         {100, 100}},
        {"zoomed to 200 %: content coordinates",
         200,
         {0, 0},
         ShapedArea(AreaShape::Rect, {350, 250, 390, 290}),
         {480, 380}},
        {"zoomed to 50 %: the whole picture nearly fits",
         50,
         {0, 0},
         ShapedArea(AreaShape::Rect, {350, 250, 390, 290}),
         {0, 0}},
    };
    for (const auto& c : cases) {
        document.ClearAreas();
        document.AppendArea(c.area);
        // The editor keeps its zoom and positions from the case before, so all are set again. Zoom
        // comes first because the positions are in content pixels, whose range depends on it.
        editor->ZoomTo(c.percent);
        editor->Scroll(ScrollAxis::Horizontal, ScrollAction::ThumbPosition, c.from.x);
        editor->Scroll(ScrollAxis::Vertical, ScrollAction::ThumbPosition, c.from.y);
        // A start position out of range would be held at the edge, and the case would then test
        // something else; this stops it early.
        ASSERT_EQ((Point{H(), V()}), c.from) << c.what;
        editor->ChooseArea(0);
        EXPECT_EQ(editor->ChosenIndex(), 0) << c.what;
        EXPECT_EQ((Point{H(), V()}), c.want) << c.what;
        EXPECT_EQ(host.bars[ScrollAxis::Horizontal].position, H()) << c.what << ": the bar follows";
        EXPECT_EQ(host.bars[ScrollAxis::Vertical].position, V()) << c.what;
    }
}

TEST(MapWithoutPicture, ClicksAndHoveringDoNothingAndTheBarsStayDisabled)
{
    // This test does not use the fixture, so it has to set the default settings itself.
    SetDefaultSettings();
    MapDocument document;
    RecordingHost host;
    MapEditor editor(document, host);
    editor.Scroller().Reset();
    editor.Resize(300, 200);
    editor.MouseMove({10, 10}, false);
    editor.LeftButtonDown({10, 10}, false);
    editor.MouseMove({50, 50}, true);
    editor.LeftButtonUp({50, 50});
    EXPECT_EQ(editor.State().dragMode, DragMode::None);
    EXPECT_EQ(document.Map().AreaCount(), 0);
    // The pointer's position is still recorded without a picture; only the gesture is ignored, and
    // the host's log stays empty throughout.
    EXPECT_EQ(editor.State().lastMouse, (Point{50, 50}));
    EXPECT_FALSE(host.bars[ScrollAxis::Horizontal].enabled);
    EXPECT_TRUE(host.log.empty());
}

}  // namespace
