// Whatever the user does, the picture's own pixels stay as loaded (the overlay is painted over
// a copy), and once every area is gone the screen is the bare picture again. A random stream of
// gestures (every tool, hovering, moving, resizing, Ctrl+drags, tool switches, deletes, copies
// and pastes, presses outside the picture, scrolling) checks it.

#include <gtest/gtest.h>

#include <random>

#include "EditorFixture.h"
#include "RandomGestures.h"

namespace {

struct Variant {
    int depth;
    int borderSize;
    int invert;
    unsigned seed;
    bool smallClient;  // the view scrolls, and drags outside it auto-scroll
};

class OverlayConsistencyTest : public EditorFixture, public ::testing::WithParamInterface<Variant> {};

TEST_P(OverlayConsistencyTest, GesturesLeaveThePictureCleanAndNoTraceOnceTheAreasAreGone)
{
    constexpr int kWidth = 120;
    constexpr int kHeight = 90;
    const Variant v = GetParam();
    appSettings.borderSize = v.borderSize;
    appSettings.invertAreas = v.invert;
    appSettings.minAreaSize = 3;
    LoadPicture(kWidth, kHeight, v.depth);
    if (v.smallClient)
        editor->Resize(70, 50);
    const std::vector<uint8_t> original = Pixels();
    const std::vector<Rgb> bareScreen = Screen().Pixels();
    std::mt19937 rng(v.seed);
    bool leftDown = false;
    int areasSeen = 0;
    for (int round = 0; round < 40; ++round) {
        const int events = std::uniform_int_distribution<int>(5, 60)(rng);
        for (int i = 0; i < events; ++i)
            RandomGesture(*editor, rng, leftDown, kWidth, kHeight);
        ASSERT_EQ(Pixels(), original) << "round " << round;
        areasSeen += document.Map().AreaCount();
    }
    if (leftDown)
        editor->LeftButtonUp({0, 0});
    if (State().dragMode == DragMode::Drawing)
        editor->RightButtonDown({0, 0});
    EXPECT_GT(areasSeen, 0) << "the gestures never made an area";
    document.ClearAreas();
    editor->Scroll(ScrollAxis::Horizontal, ScrollAction::ThumbPosition, 0);
    editor->Scroll(ScrollAxis::Vertical, ScrollAction::ThumbPosition, 0);
    EXPECT_EQ(Screen().Pixels(), bareScreen);
    EXPECT_EQ(Pixels(), original);
}

INSTANTIATE_TEST_SUITE_P(Pictures, OverlayConsistencyTest,
                         ::testing::Values(Variant{24, 1, 1, 1, false}, Variant{24, 3, 0, 2, false},
                                           Variant{8, 2, 1, 3, false}, Variant{24, 1, 0, 4, true},
                                           Variant{8, 1, 0, 5, true}, Variant{24, 2, 1, 6, true}),
                         [](const ::testing::TestParamInfo<Variant>& param) {
                             const Variant& v = param.param;
                             return "depth" + std::to_string(v.depth) + "_border" +
                                    std::to_string(v.borderSize) + (v.invert ? "_inverted" : "") +
                                    (v.smallClient ? "_scrolled" : "") + "_seed" + std::to_string(v.seed);
                         });

}  // namespace
