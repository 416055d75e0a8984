#include "platform/Region.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "PixelArt.h"

namespace {

std::string Coverage(const Region& region, int width, int height) {
    return PixelArt(width, height, [&](int x, int y) { return region.Contains({x, y}); });
}

Region Polygon(const std::vector<Point>& points) { return Region::FromPolygon(points.data(), int(points.size())); }

struct CoverageCase {
    const char* name;
    Region region;
    std::string want;
};

void PrintTo(const CoverageCase& c, std::ostream* os) { *os << c.name; }

class RegionCoverage : public testing::TestWithParam<CoverageCase> {};

TEST_P(RegionCoverage, CoversExactlyThesePixels) {
    const CoverageCase& c = GetParam();
    const int width = int(c.want.find('\n'));
    const int height = int(c.want.size()) / (width + 1);
    EXPECT_EQ(Coverage(c.region, width, height), c.want) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RegionCoverage,
    testing::Values(
        CoverageCase{"rectangle: right and bottom edges outside", Region::FromRect({1, 1, 4, 3}),
                     Rows({".....", ".###.", ".###.", "....."})},
        CoverageCase{"rectangle given right to left and bottom to top", Region::FromRect({4, 3, 1, 1}),
                     Rows({".....", ".###.", ".###.", "....."})},
        CoverageCase{"10 x 10 ellipse: the handle shape", Region::FromEllipse({0, 0, 10, 10}),
                     Rows({"...####...",
                           "..######..",
                           ".########.",
                           "##########",
                           "##########",
                           "##########",
                           "##########",
                           ".########.",
                           "..######..",
                           "...####..."})},
        CoverageCase{"ellipse given right to left", Region::FromEllipse({7, 4, 0, 0}),
                     Rows({".#####.", "#######", "#######", ".#####."})},
        CoverageCase{"concave L polygon", Polygon({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}}),
                     Rows({"######.", "######.", "##.....", "##.....", "##.....", "##.....", "......."})},
        CoverageCase{"triangle sampled at pixel centres", Polygon({{0, 0}, {8, 0}, {0, 8}}),
                     Rows({"#######.", "######..", "#####...", "####....", "###.....", "##......", "#.......",
                           "........"})},
        // Two squares traced as one path joined by a segment walked both ways: the overlap
        // is crossed twice and stays out under the alternate rule.
        CoverageCase{"self-intersecting path with an even-odd hole",
                     Polygon({{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {3, 3}, {9, 3}, {9, 9}, {3, 9}, {3, 3}}),
                     Rows({"######...", "######...", "######...", "###...###", "###...###", "###...###",
                           "...######", "...######", "...######"})}),
    [](const testing::TestParamInfo<CoverageCase>& param) { return "Case" + std::to_string(param.index); });

TEST(Region, ShapesCoveringNoPixelAreEmptyWithAllZeroBox) {
    const std::vector<std::pair<const char*, Region>> cases = {
        {"default", Region()},
        {"zero-width rectangle", Region::FromRect({5, 2, 5, 9})},
        {"zero-height ellipse", Region::FromEllipse({1, 4, 9, 4})},
        {"two points", Polygon({{1, 1}, {8, 5}})},
        {"three points on a sloped line", Polygon({{2, 2}, {5, 5}, {8, 8}})},
        {"points on a horizontal line", Polygon({{3, 3}, {3, 3}, {7, 3}})},
        {"two placed vertices closed on the second", Polygon({{10, 10}, {40, 25}, {40, 25}})},
        {"null points", Region::FromPolygon(nullptr, 5)},
    };
    for (const auto& [name, region] : cases) {
        EXPECT_TRUE(region.IsEmpty()) << name;
        EXPECT_EQ(region.Box(), Rect{}) << name;
        EXPECT_TRUE(region.RowSpans(region.TopRow()).empty()) << name;
    }
}

// Edges along pixel borders take the pixels right of and below them, as rectangles do.
TEST(Region, PolygonAlongARectanglesCornersCoversTheRectangle) {
    EXPECT_EQ(Polygon({{2, 1}, {9, 1}, {9, 6}, {2, 6}}), Region::FromRect({2, 1, 9, 6}));
    EXPECT_EQ(Polygon({{9, 6}, {9, 1}, {2, 1}, {2, 6}}), Region::FromRect({2, 1, 9, 6}));
}

TEST(Region, BoxIsTheSmallestRectangleHoldingTheCoverage) {
    EXPECT_EQ(Region::FromRect({100, 100, 40, 60}).Box(), (Rect{40, 60, 100, 100}));
    EXPECT_EQ(Polygon({{0, 0}, {8, 0}, {0, 8}}).Box(), (Rect{0, 0, 7, 7}));
    EXPECT_EQ(Polygon({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}}).Box(), (Rect{0, 0, 6, 6}));
}

// A circle's bounds are replaced by its region's box when it is moved, so any loss here
// would shrink the circle at every move.
TEST(Region, EllipseFillsItsRectangleToEverySideAndIsMirrorSymmetric) {
    for (int w = 1; w <= 24; ++w) {
        for (int h = 1; h <= 24; ++h) {
            const Region e = Region::FromEllipse({3, -2, 3 + w, -2 + h});
            ASSERT_EQ(e.Box(), (Rect{3, -2, 3 + w, -2 + h})) << w << "x" << h;
            for (int y = -2; y < -2 + h; ++y) {
                for (int x = 3; x < 3 + w; ++x) {
                    const Point mirrored{3 + w - 1 - (x - 3), -2 + h - 1 - (y + 2)};
                    ASSERT_EQ(e.Contains({x, y}), e.Contains(mirrored)) << w << "x" << h << " at " << x << "," << y;
                }
            }
        }
    }
}

// Independent per-pixel form of the fill rule: the pixel centre (x + 0.5, y + 0.5) is inside
// when an odd number of edges cross its row at or left of it.
bool CentreInside(const std::vector<Point>& pts, int x, int y) {
    bool inside = false;
    for (size_t i = 0; i < pts.size(); ++i) {
        Point a = pts[i], b = pts[(i + 1) % pts.size()];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        if (y < a.y || y >= b.y) continue;
        // crossing xs = a.x + (b.x - a.x) * (y + 0.5 - a.y) / (b.y - a.y); test xs <= x + 0.5
        const int64_t lhs = int64_t(2 * a.x) * (b.y - a.y) + int64_t(b.x - a.x) * (2 * (y - a.y) + 1);
        if (lhs <= int64_t(2 * x + 1) * (b.y - a.y)) inside = !inside;
    }
    return inside;
}

TEST(Region, RandomPolygonsMatchPerPixelAlternateRule) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> coordinate(-3, 22);
    std::uniform_int_distribution<int> count(3, 12);
    for (int round = 0; round < 300; ++round) {
        std::vector<Point> pts(size_t(count(random)));
        for (Point& p : pts) p = {coordinate(random), coordinate(random)};
        const Region region = Polygon(pts);
        for (int y = -4; y < 24; ++y) {
            for (int x = -4; x < 24; ++x) {
                ASSERT_EQ(region.Contains({x, y}), CentreInside(pts, x, y)) << "round " << round << " at " << x << "," << y;
            }
        }
    }
}

TEST(Region, RowSpansAreSortedDisjointRuns) {
    const Region holed = Polygon({{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {3, 3}, {9, 3}, {9, 9}, {3, 9}, {3, 3}});
    EXPECT_EQ(holed.RowSpans(4), (std::vector<Span>{{0, 3}, {6, 9}}));
    EXPECT_EQ(holed.RowSpans(1), (std::vector<Span>{{0, 6}}));
    EXPECT_TRUE(holed.RowSpans(9).empty());
    EXPECT_TRUE(holed.RowSpans(-1).empty());
    EXPECT_EQ(holed.TopRow(), 0);
    EXPECT_EQ(holed.BottomRow(), 9);
}

TEST(Region, OffsetMovesCoverageAndBoxAlike) {
    const std::vector<Point> pts = {{0, 0}, {9, 2}, {4, 8}, {2, 3}};
    std::vector<Point> moved = pts;
    for (Point& p : moved) p = {p.x - 7, p.y + 5};
    Region polygon = Polygon(pts);
    polygon.Offset(-7, 5);
    EXPECT_EQ(polygon, Polygon(moved));

    Region ellipse = Region::FromEllipse({0, 0, 11, 7});
    ellipse.Offset(20, -3);
    EXPECT_EQ(ellipse, Region::FromEllipse({20, -3, 31, 4}));
    EXPECT_EQ(ellipse.Box(), (Rect{20, -3, 31, 4}));

    Region empty;
    empty.Offset(5, 5);
    EXPECT_EQ(empty.Box(), Rect{});
}

TEST(Region, ExtremeCoordinatesStayCheapAndCorrectNearTheOrigin) {
    const Region huge = Region::FromRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_TRUE(huge.Contains({0, 0}));
    EXPECT_TRUE(huge.Contains({INT_MIN, INT_MAX - 1}));
    EXPECT_FALSE(huge.Contains({INT_MAX, 0}));
    EXPECT_EQ(huge.Box(), (Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
    EXPECT_EQ(huge.Box().Width(), INT_MAX) << "saturates instead of overflowing";
    EXPECT_EQ((Rect{INT_MAX, 0, INT_MIN, 0}).Width(), INT_MIN);

    const Region ellipse = Region::FromEllipse({-2000000000, -2000000000, 2000000000, 2000000000});
    EXPECT_TRUE(ellipse.Contains({0, 0}));
    EXPECT_TRUE(ellipse.Contains({-1999000000, 0}));
    EXPECT_FALSE(ellipse.Contains({-1999000000, 300000000}));

    const Region diamond = Polygon({{0, -2000000000}, {2000000000, 0}, {0, 2000000000}, {-2000000000, 0}});
    EXPECT_TRUE(diamond.Contains({0, 0}));
    EXPECT_TRUE(diamond.Contains({1999000000, 0}));
    EXPECT_FALSE(diamond.Contains({1999999000, 5000}));
}

}  // namespace
