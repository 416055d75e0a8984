#include "platform/Region.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <vector>

#include "PixelArt.h"

namespace {

std::string Coverage(const Region& region, int width, int height)
{
    return PixelArt(width, height, [&](int x, int y) { return region.Contains({x, y}); });
}

Region Polygon(const std::vector<Point>& points)
{
    return Region::FromPolygon(points.data(), int(points.size()));
}

struct CoverageCase {
    const char* name;
    Region region;
    std::string want;
};

void PrintTo(const CoverageCase& c, std::ostream* os)
{
    *os << c.name;
}

class RegionCoverage : public testing::TestWithParam<CoverageCase> {};

TEST_P(RegionCoverage, CoversExactlyThesePixels)
{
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
                     Rows({"...####...", "..######..", ".########.", "##########", "##########", "##########",
                           "##########", ".########.", "..######..", "...####..."})},
        CoverageCase{"ellipse given right to left", Region::FromEllipse({7, 4, 0, 0}),
                     Rows({".#####.", "#######", "#######", ".#####."})},
        CoverageCase{"concave L polygon", Polygon({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}}),
                     Rows({"######.", "######.", "##.....", "##.....", "##.....", "##.....", "......."})},
        CoverageCase{"triangle sampled at pixel centres", Polygon({{0, 0}, {8, 0}, {0, 8}}),
                     Rows({"#######.", "######..", "#####...", "####....", "###.....", "##......", "#.......",
                           "........"})},
        // Two squares traced as one path joined by a segment walked both ways: the overlap
        // is crossed twice and stays out under the alternate rule.
        CoverageCase{
            "self-intersecting path with an even-odd hole",
            Polygon({{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {3, 3}, {9, 3}, {9, 9}, {3, 9}, {3, 3}}),
            Rows({"######...", "######...", "######...", "###...###", "###...###", "###...###", "...######",
                  "...######", "...######"})}),
    [](const testing::TestParamInfo<CoverageCase>& param) { return "Case" + std::to_string(param.index); });

TEST(Region, ShapesCoveringNoPixelAreEmptyWithAllZeroBox)
{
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
TEST(Region, PolygonAlongARectanglesCornersCoversTheRectangle)
{
    EXPECT_EQ(Polygon({{2, 1}, {9, 1}, {9, 6}, {2, 6}}), Region::FromRect({2, 1, 9, 6}));
    EXPECT_EQ(Polygon({{9, 6}, {9, 1}, {2, 1}, {2, 6}}), Region::FromRect({2, 1, 9, 6}));
}

TEST(Region, BoxIsTheSmallestRectangleHoldingTheCoverage)
{
    EXPECT_EQ(Region::FromRect({100, 100, 40, 60}).Box(), (Rect{40, 60, 100, 100}));
    EXPECT_EQ(Polygon({{0, 0}, {8, 0}, {0, 8}}).Box(), (Rect{0, 0, 7, 7}));
    EXPECT_EQ(Polygon({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}}).Box(), (Rect{0, 0, 6, 6}));
}

// A circle's bounds are replaced by its region's box when it is moved, so any loss here
// would shrink the circle at every move.
TEST(Region, EllipseFillsItsRectangleToEverySideAndIsMirrorSymmetric)
{
    for (int w = 1; w <= 24; ++w) {
        for (int h = 1; h <= 24; ++h) {
            const Region e = Region::FromEllipse({3, -2, 3 + w, -2 + h});
            ASSERT_EQ(e.Box(), (Rect{3, -2, 3 + w, -2 + h})) << w << "x" << h;
            for (int y = -2; y < -2 + h; ++y) {
                for (int x = 3; x < 3 + w; ++x) {
                    const Point mirrored{3 + w - 1 - (x - 3), -2 + h - 1 - (y + 2)};
                    ASSERT_EQ(e.Contains({x, y}), e.Contains(mirrored))
                        << w << "x" << h << " at " << x << "," << y;
                }
            }
        }
    }
}

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// Independent per-pixel form of the fill rule, for coordinates anywhere: the pixel centre
// (x + 0.5, y + 0.5) is inside when an odd number of edges cross its row at or left of it.
bool CentreInside(const std::vector<Point>& pts, int64_t x, int64_t y)
{
    bool inside = false;
    for (size_t i = 0; i < pts.size(); ++i) {
        Point a = pts[i], b = pts[(i + 1) % pts.size()];
        if (a.y == b.y)
            continue;
        if (a.y > b.y)
            std::swap(a, b);
        if (y < a.y || y >= b.y)
            continue;
        // crossing xs = a.x + (b.x - a.x) * (y + 0.5 - a.y) / (b.y - a.y); test xs <= x + 0.5
        const Int128 lhs =
            Int128(2) * a.x * (int64_t(b.y) - a.y) + Int128(int64_t(b.x) - a.x) * (2 * (y - a.y) + 1);
        if (lhs <= Int128(2 * x + 1) * (int64_t(b.y) - a.y))
            inside = !inside;
    }
    return inside;
}

TEST(Region, RandomPolygonsMatchPerPixelAlternateRule)
{
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> coordinate(-3, 22);
    std::uniform_int_distribution<int> count(3, 12);
    for (int round = 0; round < 300; ++round) {
        std::vector<Point> pts(size_t(count(random)));
        for (Point& p : pts)
            p = {coordinate(random), coordinate(random)};
        const Region region = Polygon(pts);
        for (int y = -4; y < 24; ++y) {
            for (int x = -4; x < 24; ++x) {
                ASSERT_EQ(region.Contains({x, y}), CentreInside(pts, x, y))
                    << "round " << round << " at " << x << "," << y;
            }
        }
    }
}

TEST(Region, RowSpansAreSortedDisjointRuns)
{
    const Region holed =
        Polygon({{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {3, 3}, {9, 3}, {9, 9}, {3, 9}, {3, 3}});
    EXPECT_EQ(holed.RowSpans(4), (std::vector<Span>{{0, 3}, {6, 9}}));
    EXPECT_EQ(holed.RowSpans(1), (std::vector<Span>{{0, 6}}));
    EXPECT_TRUE(holed.RowSpans(9).empty());
    EXPECT_TRUE(holed.RowSpans(-1).empty());
    EXPECT_EQ(holed.TopRow(), 0);
    EXPECT_EQ(holed.BottomRow(), 9);
}

TEST(Region, OffsetMovesCoverageAndBoxAlike)
{
    const std::vector<Point> pts = {{0, 0}, {9, 2}, {4, 8}, {2, 3}};
    std::vector<Point> moved = pts;
    for (Point& p : moved)
        p = {p.x - 7, p.y + 5};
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

// A 10 x 10 grab area centred on a handle, as the editor's handle test builds it.
TEST(Region, HandleGrabAreaReachesFivePixelsLeftOfItsCentreButNotSix)
{
    Region handle = Region::FromEllipse({-5, -5, 5, 5});
    handle.Offset(100, 40);
    EXPECT_TRUE(handle.Contains({96, 40})) << "4 pixels left";
    EXPECT_TRUE(handle.Contains({95, 40})) << "5 pixels left";
    EXPECT_FALSE(handle.Contains({94, 40})) << "6 pixels left";
    EXPECT_TRUE(handle.Contains({104, 40}));
    EXPECT_FALSE(handle.Contains({105, 40})) << "right edge lies outside";
}

// The ellipse rule pixel by pixel, in half-pixel units from the centre: a pixel is covered
// when its centre moved one unit towards the middle along its row, or along its column, lies
// on or inside the ellipse through the outermost pixel centres.
bool EllipseCovers(const Rect& r, int64_t x, int64_t y)
{
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom)
        return false;
    const Int128 a = int64_t(r.right) - r.left - 1, b = int64_t(r.bottom) - r.top - 1;
    if (a == 0 || b == 0)
        return true;
    const Int128 ex = 2 * (x - r.left) - a, ey = 2 * (y - r.top) - b;
    const auto inside = [&](Int128 px, Int128 py) {
        if (px < 0)
            px = 0;
        if (py < 0)
            py = 0;
        // Products reach 2^128 for the widest ellipses: unsigned.
        using U = UInt128;
        return py <= b && U(px) * U(px) * U(b) * U(b) <= U(a) * U(a) * U(b * b - py * py);
    };
    const Int128 ax = ex < 0 ? -ex : ex, ay = ey < 0 ? -ey : ey;
    return inside(ax - 1, ay) || inside(ax, ay - 1);
}

// Each run of the row starts and ends where the per-pixel rule says.
void ExpectRunsFollowRule(const Region& region, int32_t y,
                          const std::function<bool(int64_t, int64_t)>& covers)
{
    const std::vector<Span> runs = region.RowSpans(y);
    for (const Span& s : runs) {
        EXPECT_FALSE(covers(int64_t(s.left) - 1, y)) << "row " << y << " left of " << s.left;
        EXPECT_TRUE(covers(s.left, y)) << "row " << y << " at " << s.left;
        EXPECT_TRUE(covers(int64_t(s.right) - 1, y)) << "row " << y << " at " << s.right - 1;
        EXPECT_TRUE(covers(s.left + (int64_t(s.right) - s.left) / 2, y)) << "row " << y << " middle";
        EXPECT_FALSE(covers(s.right, y)) << "row " << y << " at " << s.right;
    }
}

// COORDS="0,0,2000000000": exact coverage in every row, not only near the origin, and the
// box of a circle is its rectangle, so moving it keeps its size.
TEST(Region, HugeCircleIsExactInEveryRowAndKeepsItsBox)
{
    const Rect bounds{-2000000000, -2000000000, 2000000000, 2000000000};
    Region circle = Region::FromEllipse(bounds);
    EXPECT_EQ(circle.Box(), bounds);
    for (int32_t y : {-2000000000, -1999999999, -1999990000, -1500000000, -300000, -262145, 0, 262144, 300000,
                      1000000000, 1999999000, 1999999999}) {
        ASSERT_EQ(circle.RowSpans(y).size(), 1u) << "row " << y;
        ExpectRunsFollowRule(circle, y,
                             [&](int64_t x, int64_t row) { return EllipseCovers(bounds, x, row); });
    }
    EXPECT_TRUE(circle.RowSpans(2000000000).empty());
    EXPECT_TRUE(circle.Contains({0, 1999999999}));
    EXPECT_TRUE(circle.Contains({-1999999999, -1}));
    circle.Offset(7, -3);
    EXPECT_EQ(circle.Box(), (Rect{-1999999993, -2000000003, 2000000007, 1999999997}));
}

// Ellipses up to 2^15 pixels each way are worked out in 64 bits, larger ones in 128: on both sides
// of that line, and flat or narrow, every row follows the rule.
TEST(Region, EllipsesOfEverySizeFollowTheRuleInEveryRow)
{
    const std::vector<Rect> boxes = {{0, 0, 32768, 32768},    {0, 0, 32769, 32769}, {5, -7, 32770, 40},
                                     {-3, 2, 60, 32800},      {0, 0, 2, 32768},     {0, 0, 65536, 3},
                                     {0, 0, 1 << 20, 1 << 20}};
    for (const Rect& box : boxes) {
        const Region ellipse = Region::FromEllipse(box);
        for (int32_t y = box.top; y < box.bottom; y += 1 + (box.bottom - box.top) / 600) {
            ASSERT_EQ(ellipse.RowSpans(y).size(), 1u) << "row " << y;
            ExpectRunsFollowRule(ellipse, y,
                                 [&](int64_t x, int64_t row) { return EllipseCovers(box, x, row); });
        }
        ExpectRunsFollowRule(ellipse, box.bottom - 1,
                             [&](int64_t x, int64_t row) { return EllipseCovers(box, x, row); });
    }
}

// A tall picture has rows far from the origin; shapes there cover what they cover near it.
TEST(Region, ShapesFarFromTheOriginCoverWhatTheyCoverNearIt)
{
    const int32_t far = 300000000;
    Region moved = Region::FromEllipse({0, 0, 10, 10});
    moved.Offset(-far, far);
    EXPECT_EQ(Region::FromEllipse({-far, far, -far + 10, far + 10}), moved);
    EXPECT_EQ(Region::FromEllipse({-far, far, -far + 10, far + 10}).Box(),
              (Rect{-far, far, -far + 10, far + 10}));

    const std::vector<Point> near = {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}};
    std::vector<Point> there = near;
    for (Point& p : there)
        p = {p.x + far, p.y + 2 * far};
    Region shifted = Polygon(near);
    shifted.Offset(far, 2 * far);
    EXPECT_EQ(Polygon(there), shifted);
    EXPECT_EQ(Polygon(there).Box(), (Rect{far, 2 * far, far + 6, 2 * far + 6}));
}

TEST(Region, HugePolygonsAreExactInEveryRow)
{
    std::mt19937 random(99);
    std::uniform_int_distribution<int32_t> anywhere(INT_MIN, INT_MAX);
    for (int round = 0; round < 40; ++round) {
        std::vector<Point> pts(size_t(3 + round % 6));
        for (Point& p : pts)
            p = {anywhere(random), anywhere(random)};
        const Region region = Polygon(pts);
        const Rect box = region.Box();
        for (int sample = 0; sample < 20; ++sample) {
            const int32_t y = anywhere(random);
            ExpectRunsFollowRule(region, y,
                                 [&](int64_t x, int64_t row) { return CentreInside(pts, x, row); });
            const Point p{anywhere(random), y};
            ASSERT_EQ(region.Contains(p), CentreInside(pts, p.x, p.y)) << "round " << round;
            if (region.Contains(p)) {
                EXPECT_TRUE(box.Contains(p)) << "round " << round << ": box holds every pixel";
            }
        }
    }
}

// Up to the exact-box height a polygon's box is the one of its rows: a thin needle whose
// rows hold no pixel centre before the last few has its box there, not at its vertices.
TEST(Region, TallPolygonBoxIsExactUpToTheLimit)
{
    const int32_t tall = int32_t(Region::kExactPolygonRows);
    // Along x = 0 .. 1: only rows whose sample point has passed x = 0.5 cover pixel 0.
    const Region needle = Polygon({{0, 0}, {1, tall}, {0, tall}});
    EXPECT_EQ(needle.Box(), (Rect{0, tall / 2, 1, tall}));
    EXPECT_TRUE(Polygon({{0, 0}, {0, tall}, {0, 2 * tall}}).IsEmpty());
}

// Callers take widths of rectangles drawn up or left and of ordinary ones; saturation only
// ever changes a difference that does not fit in 32 bits.
TEST(Rect, WidthAndHeightAreTheCornerDifferences)
{
    struct Case {
        Rect rect;
        int32_t width, height;
    };
    for (const Case& c : {Case{{0, 0, 0, 0}, 0, 0}, Case{{3, 4, 10, 6}, 7, 2},
                          Case{{100, 100, 40, 60}, -60, -40}, Case{{-5, -9, 5, 9}, 10, 18},
                          Case{{0, 0, INT_MAX, 1}, INT_MAX, 1}, Case{{-1, 0, INT_MAX - 1, 0}, INT_MAX, 0},
                          Case{{INT_MIN, 0, -1, 0}, INT_MAX, 0}, Case{{0, INT_MIN, 0, 0}, 0, INT_MAX},
                          Case{{0, 0, 0, INT_MIN}, 0, INT_MIN}, Case{{-2, 0, INT_MAX, 0}, INT_MAX, 0}}) {
        EXPECT_EQ(c.rect.Width(), c.width) << c.rect.left << ".." << c.rect.right;
        EXPECT_EQ(c.rect.Height(), c.height) << c.rect.top << ".." << c.rect.bottom;
    }
}

TEST(Region, ExtremeCoordinatesAreExactNearTheOrigin)
{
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
