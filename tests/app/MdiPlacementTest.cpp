#include <gtest/gtest.h>
#include <QRect>

#include "app/MdiPlacement.h"

namespace {

std::string Text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

}  // namespace

TEST(MdiPlacement, StaggeredSlotsStepDownAndWrapAndAlwaysFitTheArea)
{
    const struct {
        QSize area;
        int step, index;
        QRect want;
    } cases[] = {
        {{800, 528}, 24, 0, {0, 0, 632, 360}},      // seven steps fit into a third of the height
        {{800, 528}, 24, 7, {168, 168, 632, 360}},  // the last slot ends at the bottom right
        {{800, 528}, 24, 8, {0, 0, 632, 360}},      // then back to the corner
        {{800, 528}, 24, -3, {0, 0, 632, 360}},
        {{50, 40}, 24, 5, {0, 0, 50, 40}},       // too low for a step: the whole area
        {{100, 600}, 24, 3, {50, 72, 50, 408}},  // narrow: half the width, pushed no further right
        {{30, 30}, 0, 1, {1, 1, 20, 20}},        // a step of at least one pixel
        {{0, 0}, 24, 0, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        const QRect have = StaggeredGeometry(c.area, c.step, c.index);
        EXPECT_EQ(have, c.want) << "area " << c.area.width() << "x" << c.area.height() << ", step " << c.step
                                << ", slot " << c.index << ": have " << Text(have) << ", want "
                                << Text(c.want);
    }
}

// However many windows came before, a slot never starts or ends outside the area.
TEST(MdiPlacement, NoSlotLeavesTheAreaWhateverItsSizeAndTheWindowCount)
{
    const QSize areas[] = {{1280, 810}, {1920, 1010}, {800, 528}, {640, 100}, {200, 71}, {72, 72}, {23, 500}};
    for (const QSize& area : areas) {
        for (int step : {18, 24, 31}) {
            for (int index = 0; index < 60; ++index) {
                const QRect have = StaggeredGeometry(area, step, index);
                EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(have))
                    << "area " << area.width() << "x" << area.height() << ", step " << step << ", slot "
                    << index << ": have " << Text(have);
            }
        }
    }
}
