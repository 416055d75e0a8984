// The zoomed view: every gesture lands in picture coordinates whatever the zoom, handles keep
// their size on screen, the picture shows as sharp squares of its own pixel values, outlines
// stay one screen pixel thin with the raster operation of 100 %, and the zoom keeps the
// picture point under the pointer.

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "EditorFixture.h"
#include "editor/AreaHandles.h"
#include "editor/EditorCommands.h"
#include "editor/PictureView.h"
#include "editor/ZoomScale.h"
#include "editor/ZoomedCopy.h"
#include "platform/Bitmap.h"

namespace {

// Sixteen colours, no two neighbours alike: a zoomed pixel's square shows, and every colour
// recurs, so the outline's operation on it can be compared between zooms.
Rgb FewColours(int x, int y)
{
    const int k = (x * 7 + y * 3) % 16;
    return Rgb{uint8_t(k * 16), uint8_t(255 - k * 9), uint8_t(k % 4 * 60)};
}

class ZoomTest : public EditorFixture {
protected:
    static constexpr int kClientWidth = 200;
    static constexpr int kClientHeight = 150;

    void SetUp() override
    {
        appSettings.minAreaSize = 1;
        LoadPicture(400, 300, depth_, FewColours);
        editor->Resize(kClientWidth, kClientHeight);
    }

    int depth_ = 24;
};

TEST_F(ZoomTest, ADragFromScreenAToBMakesTheAreaWithPictureBoundsAOverZoom)
{
    const Point a{13, 21};
    const Point b{91, 70};  // inside the content at 25 % as well
    for (int32_t percent : ZoomLevels()) {
        document.ClearAreas();
        editor->ZoomTo(percent, Point{0, 0});
        // Scrolled where the content is wider than the client, so the scroll is part of it.
        editor->Scroll(ScrollAxis::Horizontal, ScrollAction::ThumbPosition, 37);
        const int32_t scroll = State().hScrollPos;
        DrawRect(Rect{a.x, a.y, b.x, b.y});
        ASSERT_EQ(Areas().size(), 1u) << percent << " %";
        const Rect want{
            int32_t(ContentToPicture(a.x + scroll, percent)), int32_t(ContentToPicture(a.y, percent)),
            int32_t(ContentToPicture(b.x + scroll, percent)), int32_t(ContentToPicture(b.y, percent))};
        EXPECT_EQ(Areas()[0].bounds, want) << percent << " % scrolled " << scroll;
        EXPECT_EQ(editor->ZoomPercent(), percent);
    }
}

TEST_F(ZoomTest, TheScrollRangeIsTheZoomedPictureAndZoomKeepsThePointUnderTheAnchor)
{
    editor->Scroll(ScrollAxis::Horizontal, ScrollAction::ThumbPosition, 100);
    const Point anchor{60, 45};
    const Point before = ClientToPicture(State(), anchor);
    editor->ZoomTo(400, anchor);
    EXPECT_EQ(State().hScrollMax, 1600);
    EXPECT_EQ(State().vScrollMax, 1200);
    EXPECT_EQ(ClientToPicture(State(), anchor), before);
    EXPECT_EQ(host.readout.zoom, "400 %");

    // Back out: the scroll position cannot go past the content's far edge.
    editor->ZoomStep(-3, anchor);
    EXPECT_EQ(editor->ZoomPercent(), 50);
    EXPECT_EQ(State().hScrollMax, 200);
    EXPECT_EQ(State().hScrollPos, 0);

    editor->Command(CMD_ZOOM_FIT);
    EXPECT_EQ(editor->ZoomPercent(), 50);  // 400×300 into 200×150
    EXPECT_EQ(State().hScrollPos, 0);
    editor->Command(CMD_ZOOM_LEVEL_FIRST + 2);
    EXPECT_EQ(editor->ZoomPercent(), 100);
    EXPECT_EQ(State().hScrollMax, 400);
}

TEST(ZoomScale, LevelsStepAndFitStaysWithinTheLimits)
{
    const std::tuple<int32_t, int32_t, int32_t> steps[] = {
        {25, 50, 25}, {100, 200, 50}, {1600, 1600, 800}, {33, 50, 25}, {1, 25, 1},
    };
    for (const auto& [percent, above, below] : steps) {
        EXPECT_EQ(ZoomLevelAbove(percent), above) << percent;
        EXPECT_EQ(ZoomLevelBelow(percent), below) << percent;
    }
    EXPECT_EQ(FitPercent(4000, 3000, 800, 600), 20);
    EXPECT_EQ(FitPercent(10, 10, 800, 600), kMaxZoomPercent);
    EXPECT_EQ(FitPercent(1'000'000, 10, 5, 600), kMinZoomPercent);
    EXPECT_EQ(FitPercent(0, 0, 800, 600), 100);
    // Every picture pixel starts inside the content, the last one included.
    EXPECT_EQ(ContentExtent(141, 25), 36);
    EXPECT_EQ(ContentToPicture(35, 25), 140);
    EXPECT_EQ(ContentToPicture(-1, 400), -1);
}

TEST(ZoomScale, TheHandleHitTestKeepsItsScreenRuleAtEveryZoom)
{
    MapArea area;
    area.shape = AreaShape::Rect;
    area.bounds = Rect{100, 80, 260, 200};
    for (int32_t percent : {25, 50, 200, 400, 1600}) {
        const Point corner = PictureToContent(Point{100, 80}, percent);
        for (int dy = -7; dy <= 7; ++dy) {
            for (int dx = -7; dx <= 7; ++dx) {
                // At 100 % content and picture coordinates are the same: that is the rule.
                const bool atActualSize = IsOnHandle(area, Point{100 + dx, 80 + dy});
                EXPECT_EQ(HandleIndexAt(area, Point{corner.x + dx, corner.y + dy}, percent) == 0,
                          atActualSize)
                    << percent << " % offset " << dx << "," << dy;
            }
        }
    }
    EXPECT_TRUE(IsOnHandle(area, Point{104, 80}));
    EXPECT_FALSE(IsOnHandle(area, Point{106, 80}));
}

TEST_F(ZoomTest, APressFourScreenPixelsFromAZoomedCornerResizesIt)
{
    document.AppendArea(MakeArea(AreaShape::Rect, Rect{10, 10, 30, 30}));
    editor->ZoomTo(400, Point{0, 0});
    // The corner (10, 10) is at screen (40, 40); a picture pixel is 4 screen pixels wide.
    Hover({43, 40});
    Drag({43, 40}, {60, 52});
    EXPECT_EQ(Areas()[0].bounds, (Rect{15, 13, 30, 30})) << "resized by its corner, not moved";
    Hover({100, 80});
    Drag({100, 80}, {108, 80});
    EXPECT_EQ(Areas()[0].bounds, (Rect{17, 13, 32, 30})) << "moved by 8 screen pixels = 2 picture pixels";
}

class ZoomPaintTest : public ZoomTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        depth_ = GetParam();
        ZoomTest::SetUp();
    }
};

TEST_P(ZoomPaintTest, ZoomedInEachPicturePixelIsASharpSquare)
{
    editor->ZoomTo(400, Point{0, 0});
    editor->Scroll(ScrollAxis::Horizontal, ScrollAction::ThumbPosition, 203);
    editor->Scroll(ScrollAxis::Vertical, ScrollAction::ThumbPosition, 101);
    const ScreenCapture screen = Screen();
    for (int y = 0; y < kClientHeight; ++y)
        for (int x = 0; x < kClientWidth; ++x)
            ASSERT_EQ(screen.At(x, y), PixelAt((x + State().hScrollPos) / 4, (y + State().vScrollPos) / 4))
                << x << "," << y;
}

TEST_P(ZoomPaintTest, OutlinesStayOneScreenPixelThinWithTheRasterOperationOf100Percent)
{
    // The colour an outline gives each bare colour at 100 %.
    document.AppendArea(MakeArea(AreaShape::Rect, Rect{2, 2, 198, 148}));
    const std::vector<Rgb> bare100 = [&] {
        MapDocument plain;
        RecordingHost plainHost;
        MapEditor plainEditor(plain, plainHost);
        LoadPictureInto(plainEditor, 400, 300, depth_, FewColours);
        plainEditor.Resize(kClientWidth, kClientHeight);
        ScreenCapture s(kClientWidth, kClientHeight);
        plainEditor.Paint(s);
        return s.Pixels();
    }();
    std::map<std::tuple<int, int, int>, Rgb> outlined;
    const std::vector<Rgb> at100 = Screen().Pixels();
    for (size_t i = 0; i < at100.size(); ++i)
        if (!(at100[i] == bare100[i]))
            outlined[{bare100[i].red, bare100[i].green, bare100[i].blue}] = at100[i];

    for (int32_t percent : {25, 200, 800}) {
        editor->ZoomTo(percent, Point{0, 0});
        const Rect box = PictureToContent(Rect{2, 2, 198, 148}, percent);
        const ScreenCapture screen = Screen();
        int changed = 0;
        int sameOperation = 0;
        // Past the zoomed-out picture the client is white.
        const int shownWidth = std::min(kClientWidth, ContentExtent(400, percent));
        const int shownHeight = std::min(kClientHeight, ContentExtent(300, percent));
        for (int y = 0; y < shownHeight; ++y) {
            for (int x = 0; x < shownWidth; ++x) {
                const Rgb bare =
                    PixelAt(int(ContentToPicture(x, percent)), int(ContentToPicture(y, percent)));
                if (screen.At(x, y) == bare)
                    continue;
                ++changed;
                const bool onFrame =
                    x == box.left || y == box.top || x == box.right - 1 || y == box.bottom - 1;
                EXPECT_TRUE(onFrame) << percent << " %: " << x << "," << y
                                     << " is inside the one-pixel frame";
                const auto known = outlined.find({bare.red, bare.green, bare.blue});
                if (known != outlined.end()) {
                    EXPECT_EQ(screen.At(x, y), known->second) << percent << " %: " << x << "," << y;
                    ++sameOperation;
                }
            }
        }
        // The visible part of the frame: the whole frame at 25 %, its top and left at 200 % and 800 %.
        const int right = std::min(box.right, kClientWidth);
        const int bottom = std::min(box.bottom, kClientHeight);
        int frame = 0;
        for (int y = box.top; y < bottom; ++y)
            for (int x = box.left; x < right; ++x)
                frame += x == box.left || y == box.top || x == box.right - 1 || y == box.bottom - 1;
        EXPECT_EQ(changed, frame) << percent << " %";
        EXPECT_GT(sameOperation, 0) << percent << " %";
    }
    editor->ZoomTo(100);
    EXPECT_EQ(Screen().Pixels(), at100) << "back at 100 % every pixel is as it was";
}

INSTANTIATE_TEST_SUITE_P(Depths, ZoomPaintTest, ::testing::Values(24, 8));

// Packed depths are copied value by value.
TEST(ZoomedCopy, PackedPixelsKeepTheirValues)
{
    for (int depth : {1, 4, 16, 32}) {
        std::optional<Bitmap> picture = Bitmap::Create(13, 7, depth);
        ASSERT_TRUE(picture);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                picture->SetPixelAt(x, y, uint32_t(x * 5 + y * 3));
        for (int32_t percent : {25, 300}) {
            std::optional<Bitmap> scratch =
                Bitmap::Create(ContentExtent(13, percent) - 2, ContentExtent(7, percent) - 1, depth);
            ASSERT_TRUE(scratch);
            CopyZoomed(*scratch, *picture, Point{2, 1}, percent);
            for (int y = 0; y < scratch->Height(); ++y)
                for (int x = 0; x < scratch->Width(); ++x)
                    ASSERT_EQ(scratch->PixelAt(x, y), picture->PixelAt(int(ContentToPicture(x + 2, percent)),
                                                                       int(ContentToPicture(y + 1, percent))))
                        << depth << " bits " << percent << " % at " << x << "," << y;
        }
    }
}

}  // namespace
