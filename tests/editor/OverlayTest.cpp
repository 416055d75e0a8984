// The overlay is drawn into the picture with operations that undo themselves.

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/AreaHandles.h"
#include "editor/AreaRendering.h"
#include "model/MapArea.h"

namespace {

using OverlayTest = EditorFixture;

struct ShapeCase {
    const char* name;
    AreaShape shape;
    Rect bounds;
    std::vector<Point> points;
    int borderSize;
};

const ShapeCase kShapes[] = {
    {"rect", AreaShape::Rect, {20, 30, 90, 70}, {}, 1},
    {"inverted rect, border 3", AreaShape::Rect, {90, 70, 20, 30}, {}, 3},
    {"circle", AreaShape::Circle, {10, 10, 61, 61}, {}, 2},
    {"polygon", AreaShape::Poly, {}, {{5, 5}, {100, 20}, {60, 90}, {60, 90}}, 1},
};

TEST_F(OverlayTest, OutlineTwiceAndShowThenHideRestoreEveryPixel)
{
    LoadPicture(120, 100);
    const std::vector<uint8_t> original = Pixels();
    for (int invert = 0; invert <= 1; ++invert) {
        for (const ShapeCase& c : kShapes) {
            SCOPED_TRACE(std::string(c.name) + (invert ? ", inverted" : ""));
            appSettings.invertAreas = invert;
            appSettings.borderSize = c.borderSize;
            auto area = MakeArea(c.shape, c.bounds, c.points);
            DrawOutline(*area);
            EXPECT_NE(Pixels(), original) << "the outline drew nothing";
            DrawOutline(*area);
            EXPECT_EQ(Pixels(), original);
            ShowMarks(*area);
            EXPECT_EQ(area->marksShown, 1);
            EXPECT_NE(Pixels(), original) << "the decoration drew nothing";
            ShowMarks(*area);   // already shown: no second drawing
            HideMarks(*area);
            EXPECT_EQ(area->marksShown, 0);
            EXPECT_EQ(Pixels(), original);
        }
    }
}

TEST_F(OverlayTest, OutlineIsGrey125OnWhiteAnd130OnBlack)
{
    LoadPicture(100, 40, 24, [](int x, int) { return x < 50 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; });
    auto area = MakeArea(AreaShape::Rect, {10, 10, 90, 30});
    DrawOutline(*area);
    EXPECT_EQ(PixelAt(20, 10), (Rgb{125, 125, 125}));
    EXPECT_EQ(PixelAt(80, 10), (Rgb{130, 130, 130}));
    EXPECT_EQ(PixelAt(20, 20), (Rgb{255, 255, 255})) << "inside the frame is untouched";
}

TEST_F(OverlayTest, HandleMarkCentreKeepsThePictureColourAndItsStrokesDoNot)
{
    LoadPicture(60, 60, 24, [](int, int) { return Rgb{255, 255, 255}; });
    auto area = MakeArea(AreaShape::Rect, {20, 20, 40, 40});
    DrawHandleMark(*area, 30, 30);
    EXPECT_EQ(PixelAt(30, 30), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(27, 30), (Rgb{125, 125, 125}));
    EXPECT_EQ(PixelAt(30, 27), (Rgb{125, 125, 125}));
}

TEST_F(OverlayTest, DefaultAreaShowsNothing)
{
    LoadPicture(60, 60);
    const std::vector<uint8_t> original = Pixels();
    auto area = MakeArea(AreaShape::Default, {});
    DrawOutline(*area);
    ShowMarks(*area);
    EXPECT_EQ(area->marksShown, 0);
    EXPECT_EQ(Pixels(), original);
}

TEST_F(OverlayTest, RepeatedPolygonVertexGetsOneMark)
{
    LoadPicture(120, 100);
    const std::vector<uint8_t> original = Pixels();
    auto once = MakeArea(AreaShape::Poly, {}, {{10, 10}, {100, 20}, {50, 80}});
    ShowMarks(*once);
    const std::vector<uint8_t> withThreeMarks = Pixels();
    HideMarks(*once);
    ASSERT_EQ(Pixels(), original);
    auto repeated = MakeArea(AreaShape::Poly, {}, {{10, 10}, {100, 20}, {50, 80}, {50, 80}});
    ShowMarks(*repeated);
    EXPECT_EQ(Pixels(), withThreeMarks);
}

TEST_F(OverlayTest, CircleElevenWideHasTopAndBottomMarksAtLeftPlusFive)
{
    LoadPicture(60, 60);
    auto area = MakeArea(AreaShape::Circle, {10, 20, 21, 31});
    EXPECT_EQ(HandlePoint(*area, 0), (Point{15, 20}));
    EXPECT_EQ(HandlePoint(*area, 2), (Point{15, 31}));
}

TEST_F(OverlayTest, InversionFollowsTheSetting)
{
    const Rgb white{255, 255, 255};
    LoadPicture(60, 60, 24, [&](int, int) { return white; });
    auto area = MakeArea(AreaShape::Rect, {0, 0, 60, 60});
    appSettings.invertAreas = 0;
    ShowMarks(*area);
    // A pixel of the region between the hatch lines, away from every handle.
    Point between{-1, -1};
    int hatched = 0;
    for (int x = 20; x < 40; ++x) {
        if (PixelAt(x, 30) != white)
            ++hatched;
        else if (between.x < 0)
            between = Point{x, 30};
    }
    ASSERT_GE(between.x, 0) << "the hatch covers a whole row";
    EXPECT_GT(hatched, 0) << "no hatch line drawn";
    HideMarks(*area);
    appSettings.invertAreas = 1;
    ShowMarks(*area);
    EXPECT_EQ(PixelAt(between.x, between.y), (Rgb{0, 0, 0}));
    HideMarks(*area);
}

}  // namespace
