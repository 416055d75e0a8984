#include "model/AreaTagParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/MapArea.h"

namespace {

struct AreaCase {
    const char* what;
    const char* line;
    AreaShape shape;
    Rect bounds;
    std::vector<Point> points;
    int32_t radius;
    const char* url;
    const char* alt;
    const char* title;
    const char* target;
    const char* other;
};

std::vector<Point> PointsOf(const MapArea& area)
{
    return std::vector<Point>(area.points.begin(), area.points.begin() + area.pointCount);
}

TEST(ParseAreaTag, Cases)
{
    const AreaCase cases[] = {
        {"written rect", "<AREA SHAPE=RECT COORDS=\"10,20,110,70\" HREF=\"page1.htm\" ALT=\"Page one\" >\n",
         AreaShape::Rect, {10, 20, 110, 70}, {}, 0, "page1.htm", "Page one", "", "", ""},
        {"circle in lower case", "<AREA SHAPE=circle COORDS=\"10,10,5\">\n", AreaShape::Circle, {5, 5, 15, 15}, {}, 5,
         "", "", "", "", ""},
        {"quoted shape value", "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\">\n", AreaShape::Rect, {1, 2, 3, 4}, {}, 0, "",
         "", "", "", ""},
        {"longer shape words", "<AREA SHAPE=RECTANGLE COORDS=\"1,2,3,4\">\n", AreaShape::Rect, {1, 2, 3, 4}, {}, 0, "",
         "", "", "", ""},
        {"polygon word", "<AREA SHAPE=POLYGON COORDS=\"1,2,3,4,5,6,7\">\n", AreaShape::Poly, {}, {{1, 2}, {3, 4}, {5, 6}},
         0, "", "", "", "", ""},
        {"poly without coords", "<AREA SHAPE=POLY HREF=\"x\">\n", AreaShape::Poly, {}, {}, 0, "x", "", "", "", ""},
        {"default word", "<AREA SHAPE=default HREF=\"i.htm\">\n", AreaShape::Default, {}, {}, 0, "i.htm", "", "", "",
         ""},
        {"unknown shape word", "<AREA SHAPE=star COORDS=\"1,2\">\n", AreaShape::None, {}, {}, 0, "", "", "", "", ""},
        {"no shape: nothing is read", "<AREA HREF=\"x.htm\" ALT=\"y\">\n", AreaShape::None, {}, {}, 0, "", "", "", "",
         ""},
        {"rect kept as read", "<AREA SHAPE=RECT COORDS=\"30,40,10,20\">\n", AreaShape::Rect, {30, 40, 10, 20}, {}, 0, "",
         "", "", "", ""},
        {"unquoted title, quoted alt with a space", "<AREA SHAPE=RECT COORDS=\"0,0,1,1\" TITLE=Hello ALT=\"A b\">\n",
         AreaShape::Rect, {0, 0, 1, 1}, {}, 0, "", "A b", "Hello", "", ""},
        {"unquoted target at the end", "<AREA SHAPE=CIRCLE COORDS=\"180,40,30\" HREF=\"c.htm\" TARGET=_top >\n",
         AreaShape::Circle, {150, 10, 210, 70}, {}, 30, "c.htm", "", "", "_top", ""},
        {"lower-case attribute names", "<area shape=rect coords=\"1,2,3,4\" href=\"a.htm\" alt=\"b\" title=\"c\" target=d>\n",
         AreaShape::Rect, {1, 2, 3, 4}, {}, 0, "a.htm", "b", "c", "d", ""},
        {"further attributes become other", "<AREA SHAPE=RECT COORDS=\"1,2,3,4\" onMouseOver=\"hi()\" >\n",
         AreaShape::Rect, {1, 2, 3, 4}, {}, 0, "", "", "", "", "onMouseOver=\"hi()\""},
        {"an attribute without '=' stays in other", "<AREA SHAPE=RECT COORDS=\"1,2,3,4\" NOHREF>\n", AreaShape::Rect,
         {1, 2, 3, 4}, {}, 0, "", "", "", "", "NOHREF"},
        {"ALT found inside an earlier value", "<AREA SHAPE=RECT COORDS=\"0,0,1,1\" onClick=\"ALTER()\" ALT=\"x\">\n",
         AreaShape::Rect, {0, 0, 1, 1}, {}, 0, "", "x", "", "", "onClick=\""},
        {"missing closing quote runs to the end", "<AREA SHAPE=RECT COORDS=\"0,0,1,1\" HREF=\"open.htm\n",
         AreaShape::Rect, {0, 0, 1, 1}, {}, 0, "open.htm\n", "", "", "", ""},
        {"shape value at the very end of the line", "<AREA COORDS=\"1,2,3,4\" HREF=\"h\" SHAPE=RECT", AreaShape::Rect,
         {1, 2, 3, 4}, {}, 0, "h", "", "", "", ""},
        // Mended: indentation no longer costs four characters of the tag.
        {"indented by spaces", "  <AREA SHAPE=RECT COORDS=\"1,2,3,4\" HREF=\"a\">\n", AreaShape::Rect, {1, 2, 3, 4}, {},
         0, "a", "", "", "", ""},
        {"indented by tabs, lower case", "\t\t<area shape=\"poly\" coords=\"1,2,3,4,5,6\">\n", AreaShape::Poly, {},
         {{1, 2}, {3, 4}, {5, 6}}, 0, "", "", "", "", ""},
        {"indented, text before the tag stays", "x <AREA SHAPE=RECT COORDS=\"1,2,3,4\">\n", AreaShape::Rect, {1, 2, 3, 4},
         {}, 0, "", "", "", "", "x"},
        // Mended: comma and space separate like a comma.
        {"comma and space", "<AREA SHAPE=RECT COORDS=\"1, 2, 3, 4\">\n", AreaShape::Rect, {1, 2, 3, 4}, {}, 0, "", "", "",
         "", ""},
        {"spaces only", "<AREA SHAPE=RECT COORDS=\"1 2 3 4\">\n", AreaShape::Rect, {1, 2, 3, 4}, {}, 0, "", "", "", "", ""},
        {"blanks inside the quotes", "<AREA SHAPE=CIRCLE COORDS=\" 10 , 20 , 5 \">\n", AreaShape::Circle, {5, 15, 15, 25},
         {}, 5, "", "", "", "", ""},
        {"missing values read as 0", "<AREA SHAPE=RECT COORDS=\"7,8\">\n", AreaShape::Rect, {7, 8, 0, 0}, {}, 0, "", "", "",
         "", ""},
        {"atoi reading", "<AREA SHAPE=RECT COORDS=\"-3,+4,5px,x\">\n", AreaShape::Rect, {-3, 4, 5, 0}, {}, 0, "", "", "",
         "", ""},
        {"huge numbers stop at the 32-bit limits", "<AREA SHAPE=RECT COORDS=\"99999999999,-99999999999,1,1\">\n",
         AreaShape::Rect, {INT32_MAX, INT32_MIN, 1, 1}, {}, 0, "", "", "", "", ""},
        {"circle near the limits wraps instead of overflowing", "<AREA SHAPE=CIRCLE COORDS=\"2147483647,0,1\">\n",
         AreaShape::Circle, {INT32_MAX - 1, -1, INT32_MIN, 1}, {}, 1, "", "", "", "", ""},
    };
    for (const AreaCase& c : cases) {
        MapArea area;
        ParseAreaTag(area, c.line);
        EXPECT_EQ(area.shape, c.shape) << c.what;
        if (c.shape == AreaShape::Rect || c.shape == AreaShape::Circle) {
            EXPECT_EQ(area.bounds, c.bounds) << c.what;
        }
        EXPECT_EQ(PointsOf(area), c.points) << c.what;
        EXPECT_EQ(area.radius, c.radius) << c.what;
        EXPECT_EQ(area.url, c.url) << c.what;
        EXPECT_EQ(area.alt, c.alt) << c.what;
        EXPECT_EQ(area.title, c.title) << c.what;
        EXPECT_EQ(area.target, c.target) << c.what;
        EXPECT_EQ(area.other, c.other) << c.what;
    }
}

TEST(ParseAreaTag, RegionMatchesTheGeometryRead)
{
    MapArea rect;
    ParseAreaTag(rect, "<AREA SHAPE=RECT COORDS=\"30,40,10,20\">\n");
    ASSERT_TRUE(rect.region.has_value());
    EXPECT_EQ(rect.region->Box(), (Rect{10, 20, 30, 40}));

    MapArea circle;
    ParseAreaTag(circle, "<AREA SHAPE=CIRCLE COORDS=\"10,10,5\">\n");
    ASSERT_TRUE(circle.region.has_value());
    EXPECT_EQ(circle.region->Box(), (Rect{5, 5, 15, 15}));

    MapArea poly;
    ParseAreaTag(poly, "<AREA SHAPE=POLY COORDS=\"0,0,10,0,0,10\">\n");
    ASSERT_TRUE(poly.region.has_value());
    EXPECT_TRUE(poly.region->Contains({1, 1}));
    EXPECT_FALSE(poly.region->Contains({9, 9}));

    MapArea fallback;
    ParseAreaTag(fallback, "<AREA SHAPE=DEFAULT COORDS=\"0,0,10,10\" HREF=\"x\">\n");
    EXPECT_FALSE(fallback.region.has_value());
}

TEST(ParseAreaTag, LimitsKeepTheFirstPointsAndCutTextsAtCapacity)
{
    std::string coords;
    for (int i = 0; i < 60; ++i)
        coords += std::to_string(i) + "," + std::to_string(i + 100) + ",";
    const std::string longText(1500, 'q');
    const std::string line = "<AREA SHAPE=POLY COORDS=\"" + coords + "\" HREF=\"" + longText + "\" ALT=\"" + longText +
                             "\" TITLE=\"" + longText + "\" TARGET=\"" + longText + "\" data-x=\"" + longText + "\">\n";
    MapArea area;
    ParseAreaTag(area, line);
    ASSERT_EQ(area.pointCount, MapArea::MaxPoints);
    EXPECT_EQ(area.points[0], (Point{0, 100}));
    EXPECT_EQ(area.points[49], (Point{49, 149}));
    EXPECT_EQ(area.url.size(), 260u);
    EXPECT_EQ(area.alt.size(), 260u);
    EXPECT_EQ(area.title.size(), 260u);
    EXPECT_EQ(area.target.size(), 80u);
    EXPECT_EQ(area.other.size(), 1100u);
    EXPECT_EQ(area.other.substr(0, 8), "data-x=\"");
}

}  // namespace
