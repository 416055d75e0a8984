// Whatever the user does, the overlay stays an exact record of the areas: once the marks are
// hidden, drawing every outline once more gives back the picture's own pixels. A random
// stream of gestures (drawing with every tool, hovering, moving, resizing, Ctrl+drags, tool
// switches, deletes, copies and pastes, presses outside the picture) checks it.

#include <gtest/gtest.h>

#include <random>

#include "EditorFixture.h"
#include "app/Commands.h"
#include "editor/AreaRendering.h"
#include "model/MapArea.h"

namespace {

struct Variant {
    int depth;
    int borderSize;
    int invert;
    unsigned seed;
    bool smallClient;   // the view scrolls, and drags outside it auto-scroll
};

class OverlayConsistencyTest : public EditorFixture, public ::testing::WithParamInterface<Variant> {
protected:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 90;

    Point RandomPoint(std::mt19937& rng)
    {
        std::uniform_int_distribution<int> x(-15, kWidth + 15);
        std::uniform_int_distribution<int> y(-15, kHeight + 15);
        return Point{x(rng), y(rng)};
    }

    void RandomEvent(std::mt19937& rng)
    {
        const Point p = RandomPoint(rng);
        switch (std::uniform_int_distribution<int>(0, 16)(rng)) {
        case 0: case 1: case 2: case 3: editor->MouseMove(p, leftDown); break;
        case 4: case 5: case 6:
            if (!leftDown) {
                editor->LeftButtonDown(p, std::uniform_int_distribution<int>(0, 4)(rng) == 0);
                leftDown = true;
            }
            break;
        case 7: case 8:
            if (leftDown) {
                editor->LeftButtonUp(p);
                leftDown = false;
            }
            break;
        case 9: editor->RightButtonDown(p); break;
        case 10: editor->Command(CMD_SELECT_TOOL, std::uniform_int_distribution<int>(0, 2)(rng)); break;
        case 11: editor->DeleteKeyUp(); break;
        case 12: editor->Command(CMD_POPUP_DELETE); break;
        case 13: editor->CopyRequested(); break;
        case 14: editor->PasteRequested(); break;
        case 15: editor->LeftButtonDoubleClick(p); break;
        case 16:
            editor->Scroll(std::uniform_int_distribution<int>(0, 1)(rng) == 0 ? ScrollAxis::Horizontal
                                                                              : ScrollAxis::Vertical,
                           ScrollAction(std::uniform_int_distribution<int>(0, 7)(rng)), p.x);
            break;
        }
    }

    // Lets go of the button and closes an open polygon, as the user eventually would.
    void FinishGestures(Point p)
    {
        if (leftDown)
            editor->LeftButtonUp(p);
        leftDown = false;
        if (map->editor.dragMode == DragMode::Drawing)
            editor->RightButtonDown(p);
    }

    bool leftDown = false;
};

TEST_P(OverlayConsistencyTest, HidingMarksAndOutliningEveryAreaAgainRestoresThePicture)
{
    const Variant v = GetParam();
    appSettings.borderSize = v.borderSize;
    appSettings.invertAreas = v.invert;
    appSettings.minAreaSize = 3;
    LoadPicture(kWidth, kHeight, v.depth);
    if (v.smallClient)
        editor->Resize(70, 50);
    const std::vector<uint8_t> original = Pixels();
    std::mt19937 rng(v.seed);
    int areasSeen = 0;
    for (int round = 0; round < 60; ++round) {
        const int events = std::uniform_int_distribution<int>(5, 60)(rng);
        for (int i = 0; i < events; ++i)
            RandomEvent(rng);
        FinishGestures(RandomPoint(rng));
        ASSERT_EQ(map->editor.dragMode, DragMode::None);
        areasSeen += map->AreaCount();
        for (MapArea* area : map->areas)
            HideMarks(*area);
        DrawAllOutlines(*map);
        ASSERT_EQ(Pixels(), original) << "round " << round << " with " << map->AreaCount() << " areas";
        DrawAllOutlines(*map);
    }
    EXPECT_GT(areasSeen, 0) << "the gestures never made an area";
}

INSTANTIATE_TEST_SUITE_P(Pictures, OverlayConsistencyTest,
                         ::testing::Values(Variant{24, 1, 1, 1, false}, Variant{24, 3, 0, 2, false},
                                           Variant{8, 2, 1, 3, false}, Variant{24, 1, 0, 4, true},
                                           Variant{8, 1, 0, 5, true}, Variant{24, 2, 1, 6, true}),
                         [](const ::testing::TestParamInfo<Variant>& param) {
                             const Variant& v = param.param;
                             return "depth" + std::to_string(v.depth) + "_border" +
                                    std::to_string(v.borderSize) + (v.invert ? "_inverted" : "") +
                                    (v.smallClient ? "_scrolled" : "") + "_seed" +
                                    std::to_string(v.seed);
                         });

}  // namespace
