// Hover selection with its tie-breaks, and moving and resizing the selected area.

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "EditorFixture.h"
#include "editor/AreaHandles.h"
#include "editor/AreaResize.h"
#include "editor/EditorCommands.h"
#include "model/MapArea.h"

namespace {

// Every test starts on a 400 by 300 picture, unless it loads another, and works through mouse
// events in picture coordinates. The helpers return list indexes, not pointers, so that a test can
// look an area up again after the list has changed.
class SelectionTest : public EditorFixture {
protected:
    void SetUp() override { LoadPicture(400, 300); }
    // The index of the area drawn.
    size_t AddRect(Rect r)
    {
        DrawRect(r);
        // A new area goes to the end of the list. A drawing that was refused would give the index
        // of the area before it, which the overlap test rules out by asserting that its two
        // indexes differ.
        return Areas().size() - 1;
    }
    size_t AddCircle(Rect r)
    {
        editor->Command(CMD_SELECT_TOOL, 1);
        Hover({r.left, r.top});
        Drag({r.left, r.top}, {r.right, r.bottom});
        // Rectangles are tool 0. It is put back because the tests go on to draw rectangles or to
        // drag existing areas with it.
        editor->Command(CMD_SELECT_TOOL, 0);
        return Areas().size() - 1;
    }
    // Compared with Selected() by address, so a match means the very same entry of the list and
    // not just an equal area. Call it again after adding or removing areas, since the entries may
    // have moved.
    const MapArea* At(size_t index) const { return &Areas().at(index); }
};

TEST_F(SelectionTest, OverlapGoesToTheEarlierAreaUnlessTheLaterOneIsAlreadySelected)
{
    const size_t a = AddRect({100, 100, 200, 200});
    // The overlap is 150 to 200 on both axes. Starting at (150, 150) would press inside A, so the
    // drag runs from the far corner instead.
    const size_t b = AddRect({250, 250, 150, 150});  // drawn from outside A
    ASSERT_NE(a, b);
    Hover({50, 50});
    EXPECT_EQ(Selected(), nullptr);
    Hover({170, 170});
    EXPECT_EQ(Selected(), At(a)) << "entering the overlap from outside both";
    // A ends at 200, so only B covers this point. That makes B the selected area before the
    // pointer returns to the overlap, where A would otherwise win.
    Hover({240, 240});
    EXPECT_EQ(Selected(), At(b));
    Hover({170, 170});
    EXPECT_EQ(Selected(), At(b)) << "sliding from B's own part into the overlap";
    EXPECT_TRUE(State().marksShown);
}

TEST_F(SelectionTest, HandleJustOutsideACornerCountsAsTheArea)
{
    const size_t a = AddRect({100, 100, 200, 200});
    Hover({96, 100});
    EXPECT_EQ(Selected(), At(a));
    // Clears the selection first, so the miss at 94 is judged from outside the area. Four pixels
    // left of the corner hits and six misses; five is not pinned here.
    Hover({50, 50});
    Hover({94, 100});
    EXPECT_EQ(Selected(), nullptr);
}

// The number recorded is the one the resize switches on; where handles overlap (a small area)
// the first in test order wins: top-left, top-right, bottom-right, bottom-left for a
// rectangle; top, left, bottom, right for a circle.
TEST_F(SelectionTest, HandleHitRecordsItsNumberInTestOrder)
{
    // The numbers do not follow the test order for a rectangle: bottom-right is tested third but
    // is number 4, and bottom-left is number 3. Circle handles sit at the middles of the sides, so
    // bounds {0, 0, 40, 20} put them at (20, 0), (0, 10), (20, 20) and (40, 10).
    struct Case {
        AreaShape shape;
        Rect bounds;
        Point p;
        // Kept apart from the number because 0 is expected both for a miss and for a polygon
        // vertex, which is hit but has no number of its own.
        bool hit;
        int32_t handle;
    } cases[] = {
        {AreaShape::Rect, {100, 100, 200, 200}, {102, 98}, true, 1},
        {AreaShape::Rect, {100, 100, 200, 200}, {203, 99}, true, 2},
        {AreaShape::Rect, {100, 100, 200, 200}, {198, 202}, true, 4},
        {AreaShape::Rect, {100, 100, 200, 200}, {97, 201}, true, 3},
        {AreaShape::Rect, {100, 100, 104, 104}, {102, 102}, true, 1},  // on all four
        {AreaShape::Rect, {100, 100, 200, 200}, {150, 150}, false, 0},
        {AreaShape::Circle, {0, 0, 40, 20}, {20, 1}, true, 1},
        {AreaShape::Circle, {0, 0, 40, 20}, {1, 10}, true, 2},
        {AreaShape::Circle, {0, 0, 40, 20}, {21, 19}, true, 3},
        {AreaShape::Circle, {0, 0, 40, 20}, {39, 11}, true, 4},
        {AreaShape::Poly, {}, {101, 101}, true, 0},
    };
    for (const Case& c : cases) {
        const MapArea area = MakeArea(c.shape, c.bounds, {{100, 100}, {200, 100}, {150, 200}});
        EXPECT_EQ(IsOnHandle(area, c.p), c.hit) << c.p.x << "," << c.p.y;
        EXPECT_EQ(HandleNumberAt(area, c.p), c.handle)
            << "shape " << int(c.shape) << " at " << c.p.x << "," << c.p.y;
    }
}

TEST_F(SelectionTest, DefaultAreaIsNeverHit)
{
    // No other area is added, so the default area is the only one the hover could pick.
    document.FindOrCreateDefaultArea();
    Hover({10, 10});
    EXPECT_EQ(Selected(), nullptr);
}

TEST_F(SelectionTest, MoveStopsAtThePictureEdgeAndFollowsBackAtOnce)
{
    const size_t a = AddRect({300, 100, 350, 150});
    Hover({320, 120});
    editor->LeftButtonDown({320, 120}, false);
    EXPECT_EQ(State().dragMode, DragMode::Moving);
    EXPECT_EQ(host.cursor, CursorKind::Moving);
    editor->MouseMove({360, 120}, true);
    EXPECT_EQ(At(a)->bounds, (Rect{340, 100, 390, 150}));
    // The box would become 360 to 410 on a picture 400 wide. The whole step is refused rather than
    // cut short at the edge, so the box stays at 340.
    editor->MouseMove({380, 120}, true);  // would put the right side at 410
    EXPECT_EQ(At(a)->bounds, (Rect{340, 100, 390, 150}));
    editor->MouseMove({395, 120}, true);
    EXPECT_EQ(At(a)->bounds, (Rect{340, 100, 390, 150}));
    // Each step counts from the last mouse position, even one whose move was refused: 395 to 390
    // is 5 left, so 340 becomes 335. Counted from the press at 320, the shift of 70 would still be
    // past the edge and the box would not follow.
    editor->MouseMove({390, 120}, true);  // back left: follows at once
    EXPECT_EQ(At(a)->bounds, (Rect{335, 100, 385, 150}));
    editor->LeftButtonUp({390, 120});
    EXPECT_EQ(State().dragMode, DragMode::None);
    EXPECT_EQ(host.cursor, CursorKind::Arrow);
    EXPECT_FALSE(host.captured);
    EXPECT_EQ(Selected(), At(a));
    EXPECT_FALSE(State().marksShown) << "no decoration until the next hover";
}

TEST_F(SelectionTest, CtrlDragFromACornerMovesInsteadOfResizing)
{
    const size_t a = AddRect({100, 100, 200, 200});
    Hover({100, 100});
    // The press is exactly on the top-left handle, where a plain drag would resize. With Ctrl all
    // four sides shift by (10, 20).
    Drag({100, 100}, {110, 120}, true);
    EXPECT_EQ(At(a)->bounds, (Rect{110, 120, 210, 220}));
}

TEST_F(SelectionTest, CornerDragResizesTheRectangle)
{
    const size_t a = AddRect({100, 100, 200, 200});
    Hover({200, 200});
    editor->LeftButtonDown({200, 200}, false);
    // The mode is settled at the press, by the handle under the pointer, before the mouse has
    // moved.
    EXPECT_EQ(State().dragMode, DragMode::Resizing);
    EXPECT_EQ(host.cursor, CursorKind::Resizing);
    editor->MouseMove({250, 230}, true);
    editor->LeftButtonUp({250, 230});
    EXPECT_EQ(At(a)->bounds, (Rect{100, 100, 250, 230}));
    EXPECT_EQ(host.cursor, CursorKind::Arrow);
}

TEST_F(SelectionTest, CircleHandlesStretchTheEllipse)
{
    // The top handle carries the left side along with the top: a drag by (5, 5) turns {0, 0, 40,
    // 20} into {5, 5, 40, 20}. When the target is off the picture neither side changes, so the
    // case ending at (25, -5) keeps left at 0 too.
    struct Case {
        Point handle;
        Point to;
        Rect want;
    } cases[] = {
        {{40, 10}, {60, 10}, {0, 0, 60, 20}},  // right handle
        {{20, 0}, {25, -5}, {0, 0, 40, 20}},   // top handle off the picture: ignored
        {{20, 0}, {25, 5}, {5, 5, 40, 20}},    // top handle
    };
    for (const Case& c : cases) {
        // An ellipse left from the previous case would overlap the new one and, being earlier in
        // the list, win the hover.
        document.ClearAreas();
        const size_t circle = AddCircle({0, 0, 40, 20});
        ASSERT_EQ(At(circle)->bounds, (Rect{0, 0, 40, 20}));
        Hover(c.handle);
        ASSERT_EQ(Selected(), At(circle));
        Drag(c.handle, c.to);
        EXPECT_EQ(At(circle)->bounds, c.want) << "to " << c.to.x << "," << c.to.y;
    }
}

TEST_F(SelectionTest, ResizeEndingTooSmallIsUndoneWithTheMessage)
{
    appSettings.minAreaSize = 4;
    const size_t a = AddRect({100, 100, 200, 200});
    const std::vector<uint8_t> drawn = Pixels();
    Hover({200, 200});
    // Taken with the area hovered, so it includes the selection marks. The later comparison
    // therefore hovers the area again first, because the marks stay hidden after a release until
    // the next hover.
    const ScreenCapture selected = Screen();
    // The box would end as 100 to 102 by 100 to 130. A width of 2 is under the minimum of 4, even
    // though the height is enough.
    Drag({200, 200}, {102, 130});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Area is smaller than minimum configured size");
    EXPECT_EQ(host.messages[0].caption, "Area Size Error");
    EXPECT_EQ(At(a)->bounds, (Rect{100, 100, 200, 200})) << "put back exactly, corners not reordered";
    EXPECT_EQ(Pixels(), drawn);
    EXPECT_EQ(State().dragMode, DragMode::None);
    Hover({150, 150});
    EXPECT_EQ(Screen().Pixels(), selected.Pixels()) << "the screen as before the resize";
    // The step that drew the rectangle is still there to undo, so the name has to be checked as
    // well as CanUndo().
    EXPECT_FALSE(editor->History().CanUndo() && editor->History().UndoName() == kResizeStepName)
        << "a resize put back leaves no step";
}

TEST_F(SelectionTest, PolygonVertexDragMovesOnlyThatVertexAndInsideMovesAll)
{
    DrawPolygon({{100, 100}, {200, 100}, {150, 200}});
    editor->Command(CMD_SELECT_TOOL, 0);
    Hover({200, 100});
    ASSERT_EQ(Selected(), At(0));
    const size_t count = At(0)->points.size();
    Drag({200, 100}, {220, 90});
    ASSERT_EQ(At(0)->points.size(), count);
    EXPECT_EQ(At(0)->points[0], (Point{100, 100}));
    EXPECT_EQ(At(0)->points[1], (Point{220, 90}));
    EXPECT_EQ(At(0)->points[2], (Point{150, 200}));
    // -1 means that no vertex is held; the release must put it back, or the vertex would still
    // count as grabbed.
    EXPECT_EQ(State().drag.activeVertex, -1);
    // This point is inside the changed triangle and away from its vertices, so the drag shifts
    // every point by (10, 5): (220, 90) becomes (230, 95).
    Hover({150, 130});
    Drag({150, 130}, {160, 135});
    EXPECT_EQ(At(0)->points[0], (Point{110, 105}));
    EXPECT_EQ(At(0)->points[1], (Point{230, 95}));
}

TEST_F(SelectionTest, FirstMoveStoresTheNormalisedBox)
{
    Hover({100, 100});
    Drag({100, 100}, {40, 60});
    // Drawing up and left stores the corners as drawn, with left greater than right. The move by
    // one pixel first orders them to {40, 60, 100, 100} and then shifts them, giving {41, 60, 101,
    // 100}.
    ASSERT_EQ(At(0)->bounds, (Rect{100, 100, 40, 60}));
    Hover({70, 80});
    Drag({70, 80}, {71, 80});
    EXPECT_EQ(At(0)->bounds, (Rect{41, 60, 101, 100}));
}

TEST_F(SelectionTest, DoubleClickOnAnAreaOpensItsProperties)
{
    const size_t a = AddRect({100, 100, 200, 200});
    Hover({150, 150});
    // The calls follow the order of a real double click: a complete click, then the second press
    // reported as a double click, then its release. Only one properties request may result, and
    // none of it may move the area.
    Click({150, 150});
    editor->LeftButtonDoubleClick({150, 150});
    editor->LeftButtonUp({150, 150});
    ASSERT_EQ(host.areaProperties.size(), 1u);
    EXPECT_EQ(host.areaProperties[0], *At(a));
    EXPECT_EQ(At(a)->bounds, (Rect{100, 100, 200, 200}));
}

}  // namespace

namespace {

// A page may give any 32-bit coordinate. Hovering, marking, moving, resizing and pasting such
// areas must not overflow: offsets wrap as the page reader's sums do, and the overlay still
// undoes itself.
TEST_F(SelectionTest, AreasAtTheEndsOfTheCoordinateRangeAreEditedWithoutOverflow)
{
    // hi - lo is 4294967279, so the circle's width does not fit in a signed 32-bit integer. A move
    // of 10 to the right also takes hi past INT32_MAX, wrapping it to INT32_MIN + 1.
    const int32_t lo = INT32_MIN + 8;
    const int32_t hi = INT32_MAX - 8;
    const std::vector<uint8_t> original = Pixels();
    const std::vector<Rgb> bare = Screen().Pixels();
    document.AppendArea(MakeArea(AreaShape::Rect, {lo, 0, lo + 30, 40}));  // far left, off the picture
    const size_t circle =
        document.AppendArea(MakeArea(AreaShape::Circle, {lo, lo, hi, hi}));  // covers the picture
    const size_t poly = document.AppendArea(MakeArea(AreaShape::Poly, {}, {{lo, 10}, {hi, 10}, {200, hi}}));

    Hover({150, 150});
    EXPECT_EQ(Selected(), At(circle));
    const Rect circleBounds = At(circle)->bounds;
    Drag({150, 150}, {160, 150});  // the picture's edge refuses it
    EXPECT_EQ(At(circle)->bounds, circleBounds);
    Hover({390, 20});
    editor->CopyRequested();
    Hover({10, 10});
    editor->PasteRequested();
    ASSERT_EQ(Areas().size(), 4u);

    document.SetImageBounds(Rect{});  // no limit: the move goes through
    Hover({150, 150});
    ASSERT_EQ(Selected(), At(circle));
    Drag({150, 150}, {160, 150});
    // The drag is purely horizontal, so top must be exactly as it was while the right side wraps.
    EXPECT_EQ(At(circle)->bounds.top, lo);

    // A resize of the polygon from where it has no vertex: it stays as it is.
    const MapArea polygon = *At(poly);
    State().selected = int32_t(poly);  // as a hover over one of its vertices leaves it
    // Begin, change and end are called directly, in the order a drag makes them. The point (200,
    // 10) lies on the polygon's top edge, far from all three vertices, so there is nothing for the
    // resize to take hold of.
    BeginResize(*editor, Point{200, 10});
    ResizeAreaTo(*editor, Point{210, 10});
    EndResize(*editor);
    EXPECT_EQ(At(poly)->points, polygon.points);

    EXPECT_EQ(Pixels(), original) << "the picture's own pixels are never written";
    document.ClearAreas();
    Hover({399, 299});
    EXPECT_EQ(Screen().Pixels(), bare) << "with every area gone the screen is the bare picture";
}

// A change of order takes the hover selection, the choice and the outlines with their areas:
// each stays on its area, and hovering finds each area where it is drawn.
TEST_F(SelectionTest, AMovedAreaKeepsItsSelectionAndItsOutline)
{
    LoadPicture(200, 100);
    // Boxes 30 wide at every 40 pixels leave gaps of 10, so no two overlap and each hover has one
    // possible answer.
    for (int i = 0; i < 4; ++i)
        document.AppendArea(MakeArea(AreaShape::Rect, Rect{10 + 40 * i, 10, 40 + 40 * i, 40}));
    const std::vector<Rgb> before = Screen().Pixels();
    editor->ChooseArea(1);
    Hover({95, 25});  // over area 2
    // Each entry is from, to, then the expected chosen and hovered indexes. The moves add up, and
    // "to" is the area's place in the resulting list. With A B C D, B chosen and C hovered, 1 to 3
    // gives A C D B, so B is at 3 and C at 1; 0 to 3 then gives C D B A, with B at 2 and C at 0.
    const std::tuple<size_t, size_t, int32_t, int32_t> moves[] = {
        {1, 3, 3, 1}, {0, 3, 2, 0}, {3, 0, 3, 1}, {2, 1, 3, 2}};
    for (const auto& [from, to, chosen, hovered] : moves) {
        document.MoveArea(from, to);
        EXPECT_EQ(State().chosen, chosen) << from << " to " << to;
        EXPECT_EQ(State().selected, hovered) << from << " to " << to;
    }
    EXPECT_EQ(editor->ChosenArea()->bounds, (Rect{50, 10, 80, 40}));
    EXPECT_EQ(Selected()->bounds, (Rect{90, 10, 120, 40}));
    Hover({15, 15});
    EXPECT_EQ(Selected()->bounds, (Rect{10, 10, 40, 40})) << "found where it is drawn";
    // Takes out the hovered first area and puts an equal one in its place, so the outlines must
    // survive a removal and an insertion as well as the moves.
    document.RemoveArea(size_t(State().selected));
    document.InsertArea(0, MakeArea(AreaShape::Rect, Rect{10, 10, 40, 40}));
    editor->ChooseArea(std::nullopt);
    // The first screen was taken with nothing chosen or hovered, so both are cleared before
    // comparing. The list order still differs from then, but the boxes do not overlap, so it
    // cannot change the picture.
    Hover({199, 99});
    EXPECT_EQ(Screen().Pixels(), before) << "the outlines are those of the same areas";
}

}  // namespace
