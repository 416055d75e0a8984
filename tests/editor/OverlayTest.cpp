// What the overlay shows on screen: grey 125 NOT-XOR outlines, the selection's marks, hatch and
// inversion, all painted over a copy while the picture's own pixels stay as loaded.

#include <gtest/gtest.h>

#include <climits>

#include "EditorFixture.h"
#include "editor/AreaHandles.h"
#include "model/MapArea.h"

namespace {

using OverlayTest = EditorFixture;

const Rgb kWhite{255, 255, 255};

TEST_F(OverlayTest, OutlineIsGrey125OnWhiteAnd130OnBlackAndThePictureStaysClean)
{
    LoadPicture(100, 40, 24, [](int x, int) { return x < 50 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; });
    const std::vector<uint8_t> original = Pixels();
    document.AppendArea(MakeArea(AreaShape::Rect, {10, 10, 90, 30}));
    const ScreenCapture screen = Screen();
    // NOT-XOR with 125 gives NOT(255 xor 125) = 125 on white and NOT(0 xor 125) = 130 on black.
    // Both points lie on the top edge, y = 10, one in each half of the picture.
    EXPECT_EQ(screen.At(20, 10), (Rgb{125, 125, 125}));
    EXPECT_EQ(screen.At(80, 10), (Rgb{130, 130, 130}));
    EXPECT_EQ(screen.At(20, 20), kWhite) << "inside the frame is untouched";
    EXPECT_EQ(Pixels(), original) << "the outline went into the picture";
}

TEST_F(OverlayTest, HoveredAreaShowsMarksAndHatchUntilThePointerLeaves)
{
    LoadPicture(60, 60, 24, [](int, int) { return Rgb{255, 255, 255}; });
    // With inversion off, the pixels counted below inside the area can differ from white through
    // the hatch alone.
    appSettings.invertAreas = 0;
    document.AppendArea(MakeArea(AreaShape::Rect, {20, 20, 40, 40}));
    const ScreenCapture outlined = Screen();
    Hover({30, 30});
    const ScreenCapture marked = Screen();
    // This point is three pixels left of the corner (20, 20), outside the frame, so the outline
    // cannot have coloured it.
    EXPECT_EQ(marked.At(17, 20), (Rgb{125, 125, 125})) << "the top-left handle's cross";
    int hatched = 0;
    // Columns 21 to 38 make 18 interior pixels, clear of the frame's left and right edges.
    for (int x = 21; x < 39; ++x)
        hatched += marked.At(x, 30) != kWhite;
    EXPECT_GT(hatched, 0) << "no hatch line drawn";
    EXPECT_LT(hatched, 18) << "the hatch covers a whole row";
    Hover({5, 5});
    EXPECT_EQ(Screen().Pixels(), outlined.Pixels());
}

TEST_F(OverlayTest, InversionFollowsTheSettingAtTheNextPaint)
{
    LoadPicture(60, 60, 24, [](int, int) { return kWhite; });
    document.AppendArea(MakeArea(AreaShape::Rect, {0, 0, 60, 60}));
    appSettings.invertAreas = 0;
    Hover({30, 30});
    const ScreenCapture plain = Screen();
    // Finds a pixel the hatch leaves white, since a hatched one would not turn plain black when
    // inverted. If there is none, x stays -1 and the assertion ends the test.
    Point between{-1, -1};
    for (int x = 20; x < 40 && between.x < 0; ++x) {
        if (plain.At(x, 30) == kWhite)
            between = Point{x, 30};
    }
    ASSERT_GE(between.x, 0);
    appSettings.invertAreas = 1;
    EXPECT_EQ(Screen().At(between.x, between.y), (Rgb{0, 0, 0}));
}

TEST_F(OverlayTest, DefaultAreaShowsNothing)
{
    LoadPicture(60, 60);
    const std::vector<Rgb> bare = Screen().Pixels();
    document.AppendArea(MakeArea(AreaShape::Default, {}));
    Hover({30, 30});
    EXPECT_EQ(Screen().Pixels(), bare);
}

TEST_F(OverlayTest, RepeatedPolygonVertexGetsOneMark)
{
    LoadPicture(120, 100);
    document.AppendArea(MakeArea(AreaShape::Poly, {}, {{10, 10}, {100, 20}, {50, 80}}));
    Hover({50, 40});
    ASSERT_NE(Selected(), nullptr);
    const std::vector<Rgb> threeMarks = Screen().Pixels();
    Hover({2, 90});
    document.RemoveArea(0);
    // Under NOT-XOR a second mark at (50, 80) would undo the first: 255 becomes 125, then 125
    // becomes 255 again.
    document.AppendArea(MakeArea(AreaShape::Poly, {}, {{10, 10}, {100, 20}, {50, 80}, {50, 80}}));
    Hover({50, 40});
    EXPECT_EQ(Screen().Pixels(), threeMarks);
}

TEST_F(OverlayTest, CircleElevenWideHasTopAndBottomMarksAtLeftPlusFive)
{
    const MapArea area = MakeArea(AreaShape::Circle, {10, 20, 21, 31});
    // Half of the width 11 is rounded down to 5, so both marks sit at x = 10 + 5 = 15.
    EXPECT_EQ(HandlePoint(area, 0), (Point{15, 20}));
    EXPECT_EQ(HandlePoint(area, 2), (Point{15, 31}));
}

// An area far off the visible part, or reaching to the 32-bit limits, paints only what shows.
TEST_F(OverlayTest, HugeAndFarAreasPaintOnlyTheirVisiblePart)
{
    LoadPicture(200, 150, 8);
    editor->Resize(50, 40);
    // The view now shows picture columns 100 to 149 and rows 0 to 39.
    editor->Scroll(ScrollAxis::Horizontal, ScrollAction::ThumbPosition, 100);
    const std::vector<Rgb> bare = Screen().Pixels();
    // This rectangle surrounds the view, and its width, 4294967294, does not fit in 32 signed
    // bits.
    document.AppendArea(MakeArea(AreaShape::Rect, {INT32_MIN + 1, INT32_MIN + 1, INT32_MAX, INT32_MAX}));
    document.AppendArea(MakeArea(AreaShape::Rect, {0, 0, 20, 20}));
    EXPECT_EQ(Screen().Pixels(), bare) << "neither outline is in view";
    // An ellipse two million pixels tall whose right end, (125, 0), is in view.
    document.AppendArea(MakeArea(AreaShape::Circle, {-1000000, -1000000, 125, 1000000}));
    // The right end appears at view column 125 - 100 = 25.
    EXPECT_NE(Screen().Pixels(), bare);
}

}  // namespace
