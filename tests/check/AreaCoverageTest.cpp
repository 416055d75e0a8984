// Coverage is exact to the pixel: random rectangles, ellipses and polygons on a small grid, each
// answer compared with a pixel-by-pixel count over Region::Contains.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "check/AreaCoverage.h"

namespace {

// Checks CoveredByEarlier against a slow reference. RandomRegion makes shapes with coordinates
// from -4 to 36, so that many cross the edges of the 32x32 clip; CoveredByCounting then settles
// each round's answer pixel by pixel. The last region of a round is the one asked about and those
// before it are the earlier ones. A second test fixes the answers for areas that show nothing and
// for an empty list.
Region RandomRegion(std::mt19937& random)
{
    std::uniform_int_distribution<int32_t> coordinate(-4, 36);
    switch (random() % 3) {
    case 0:
        // Braces evaluate the four draws from left to right, so a seed gives the same shape each
        // time. The corners are not sorted: left may exceed right.
        return Region::FromRect(
            Rect{coordinate(random), coordinate(random), coordinate(random), coordinate(random)});
    case 1:
        return Region::FromEllipse(
            Rect{coordinate(random), coordinate(random), coordinate(random), coordinate(random)});
    default: {
        std::vector<Point> points(3 + random() % 4);
        for (Point& p : points)
            p = Point{coordinate(random), coordinate(random)};
        return Region::FromPolygon(points.data(), static_cast<int>(points.size()));
    }
    }
}

bool CoveredByCounting(const Region& area, const std::vector<const Region*>& earlier, const Rect& clip)
{
    // Stays false when no pixel of the area lies in the clip, so an invisible area counts as not
    // covered.
    bool any = false;
    for (int32_t y = clip.top; y < clip.bottom; ++y) {
        for (int32_t x = clip.left; x < clip.right; ++x) {
            if (!area.Contains(Point{x, y}))
                continue;
            any = true;
            bool held = false;
            for (const Region* other : earlier)
                held = held || other->Contains(Point{x, y});
            if (!held)
                return false;
        }
    }
    return any;
}

TEST(AreaCoverage, AgreesWithAPixelCount)
{
    std::mt19937 random(16);
    const Rect clip{0, 0, 32, 32};
    int covered = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<Region> regions;
        const size_t count = 1 + random() % 4;
        // The bound is inclusive: count 1 to 4 gives 2 to 5 regions, hence at least one earlier
        // region.
        for (size_t i = 0; i <= count; ++i)
            regions.push_back(RandomRegion(random));
        // Often make the last one a part of an earlier one, so that covered answers are common.
        if (round % 2 == 0) {
            const Rect box = regions[0].Box();
            regions.back() = Region::FromRect(Rect{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1});
        }
        // Pointers are taken only once regions has stopped growing; a later push_back could move
        // the elements.
        std::vector<const Region*> earlier;
        for (size_t i = 0; i + 1 < regions.size(); ++i)
            earlier.push_back(&regions[i]);
        const bool want = CoveredByCounting(regions.back(), earlier, clip);
        ASSERT_EQ(CoveredByEarlier(regions.back(), earlier, clip), want) << "round " << round;
        covered += want ? 1 : 0;
    }
    EXPECT_GT(covered, 300) << "the cases must hold covered areas too";
}

TEST(AreaCoverage, NothingVisibleIsNotCovered)
{
    const Region whole = Region::FromRect(Rect{0, 0, 100, 100});
    const Region beyond = Region::FromRect(Rect{200, 200, 210, 210});
    EXPECT_FALSE(CoveredByEarlier(beyond, {&whole}, Rect{0, 0, 100, 100}))
        << "outside the picture: not covered";
    EXPECT_FALSE(CoveredByEarlier(Region(), {&whole}, Rect{0, 0, 100, 100})) << "empty";
    EXPECT_FALSE(CoveredByEarlier(whole, {}, Rect{0, 0, 100, 100}));
    EXPECT_TRUE(CoveredByEarlier(whole, {&whole}, Rect{0, 0, 100, 100}));
}

}  // namespace
