/*
 * Feeds AREA tags to ParseAreaTag and checks what ends up in the MapArea: the shape and its
 * geometry, the known attributes as text, and the remaining ones gathered in other. A table covers
 * the reading of single tags, each into a fresh area. The later tests go on from a parsed area:
 * they build its region, look at the source tag kept with it, and change values to see when the
 * area stops matching that source.
 */
#include "model/AreaTagParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/MapArea.h"

namespace {

// A tag and the whole of what it should give; an empty string or a radius of 0 stands for a value
// the tag does not set. For a circle, bounds is the square around it: centre 10,10 with radius 5
// gives 5,5,15,15.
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

// Gives the parsed points the same type as the expected ones, so that EXPECT_EQ can compare the
// two lists.
std::vector<Point> PointsOf(const MapArea& area)
{
    return area.points;
}

// For attributes, the rows fix these rules: a known name counts once, and a repeat goes to other
// with its name as written. Known values lose their quotes but keep entities such as &amp;
// undecoded. In other, attributes keep their order, quotes and inner blanks and are joined by one
// blank: the two blanks after id=x become one, while class = 'c' stays as it is.
TEST(ParseAreaTag, Cases)
{
    // For coordinates, seven values for a polygon make three points and the 7 is dropped. In
    // "-3,+4.5,<?php echo $x ?>,5px,6" the template code takes up no place, so 5px becomes the
    // third value and 6 the fourth, giving -3,4,5,6. Numbers too large for 32 bits are clamped
    // when read, but the arithmetic on them wraps: a circle at x 2147483647 with radius 1 has its
    // left edge one below INT32_MAX and its right edge at INT32_MIN.
    const AreaCase cases[] = {
        {"written rect",
         "<AREA SHAPE=RECT COORDS=\"10,20,110,70\" HREF=\"page1.htm\" ALT=\"Page one\" >\n",
         AreaShape::Rect,
         {10, 20, 110, 70},
         {},
         0,
         "page1.htm",
         "Page one",
         "",
         "",
         ""},
        {"circle in lower case",
         "<area shape=circle coords=\"10,10,5\">",
         AreaShape::Circle,
         {5, 5, 15, 15},
         {},
         5,
         "",
         "",
         "",
         "",
         ""},
        {"shape keywords in any case, with their aliases",
         "<AREA SHAPE=\"Circ\" COORDS=\"10,10,5\">",
         AreaShape::Circle,
         {5, 5, 15, 15},
         {},
         5,
         "",
         "",
         "",
         "",
         ""},
        {"rectangle",
         "<AREA SHAPE=RECTANGLE COORDS=\"1,2,3,4\">",
         AreaShape::Rect,
         {1, 2, 3, 4},
         {},
         0,
         "",
         "",
         "",
         "",
         ""},
        {"polygon, odd value left over",
         "<AREA SHAPE=Polygon COORDS=\"1,2,3,4,5,6,7\">",
         AreaShape::Poly,
         {},
         {{1, 2}, {3, 4}, {5, 6}},
         0,
         "",
         "",
         "",
         "",
         ""},
        {"default",
         "<AREA SHAPE=default HREF=\"i.htm\">",
         AreaShape::Default,
         {},
         {},
         0,
         "i.htm",
         "",
         "",
         "",
         ""},
        {"missing shape is rect",
         "<AREA COORDS=\"1,2,3,4\" HREF=\"x.htm\" ALT=\"y\">",
         AreaShape::Rect,
         {1, 2, 3, 4},
         {},
         0,
         "x.htm",
         "y",
         "",
         "",
         ""},
        {"unknown shape word is rect, as browsers take it",
         "<AREA SHAPE=star COORDS=\"1,2,3,4\">",
         AreaShape::Rect,
         {1, 2, 3, 4},
         {},
         0,
         "",
         "",
         "",
         "",
         ""},
        {"single quotes and unquoted values",
         "<area href='a b.htm' alt=A title=T target=_top>",
         AreaShape::Rect,
         {},
         {},
         0,
         "a b.htm",
         "A",
         "T",
         "_top",
         ""},
        {"names inside values are values",
         "<AREA onClick=\"ALTER(); x=TITLE=1\" ALT=\"how to use usemap\">",
         AreaShape::Rect,
         {},
         {},
         0,
         "",
         "how to use usemap",
         "",
         "",
         "onClick=\"ALTER(); x=TITLE=1\""},
        {"data- attributes are not the known ones",
         "<AREA data-title=\"a\" data-target=b TITLE=c>",
         AreaShape::Rect,
         {},
         {},
         0,
         "",
         "",
         "c",
         "",
         "data-title=\"a\" data-target=b"},
        {"other attributes in order as written",
         "<area id=x  NOHREF class = 'c' href=h onclick=\"go()\">",
         AreaShape::Rect,
         {},
         {},
         0,
         "h",
         "",
         "",
         "",
         "id=x NOHREF class = 'c' onclick=\"go()\""},
        {"a name starting with '=' stays apart from the valueless one before it",
         "<area co/=\"4t x>",
         AreaShape::Rect,
         {},
         {},
         0,
         "",
         "",
         "",
         "",
         "co/=\"4t x"},
        {"the first of a name counts, the second stays in other",
         "<area href=a HREF=b>",
         AreaShape::Rect,
         {},
         {},
         0,
         "a",
         "",
         "",
         "",
         "HREF=b"},
        {"values kept raw",
         "<area href=\"a.htm?x=1&amp;y=2\" alt=\"&quot;Q&quot;\">",
         AreaShape::Rect,
         {},
         {},
         0,
         "a.htm?x=1&amp;y=2",
         "&quot;Q&quot;",
         "",
         "",
         ""},
        {"target with a space",
         "<area target=\"my frame\">",
         AreaShape::Rect,
         {},
         {},
         0,
         "",
         "",
         "",
         "my frame",
         ""},
        {"unquoted href starting with a non-ASCII letter",
         "<area href=\xC3\xA9t\xC3\xA9.htm alt=x>",
         AreaShape::Rect,
         {},
         {},
         0,
         "\xC3\xA9t\xC3\xA9.htm",
         "x",
         "",
         "",
         ""},
        {"default area's href holding coords",
         "<area shape=default href=\"coords.htm\">",
         AreaShape::Default,
         {},
         {},
         0,
         "coords.htm",
         "",
         "",
         "",
         ""},
        {"attributes over three lines",
         "<area\n shape=\"rect\"\n coords=\"1,2,3,4\">",
         AreaShape::Rect,
         {1, 2, 3, 4},
         {},
         0,
         "",
         "",
         "",
         "",
         ""},
        {"comma and space",
         "<AREA SHAPE=RECT COORDS=\"1, 2, 3, 4\">",
         AreaShape::Rect,
         {1, 2, 3, 4},
         {},
         0,
         "",
         "",
         "",
         "",
         ""},
        {"spaces only",
         "<AREA SHAPE=RECT COORDS=\"1 2 3 4\">",
         AreaShape::Rect,
         {1, 2, 3, 4},
         {},
         0,
         "",
         "",
         "",
         "",
         ""},
        {"blanks inside the quotes",
         "<AREA SHAPE=CIRCLE COORDS=\" 10 , 20 , 5 \">",
         AreaShape::Circle,
         {5, 15, 15, 25},
         {},
         5,
         "",
         "",
         "",
         "",
         ""},
        {"missing values read as 0",
         "<AREA SHAPE=RECT COORDS=\"7,8\">",
         AreaShape::Rect,
         {7, 8, 0, 0},
         {},
         0,
         "",
         "",
         "",
         "",
         ""},
        {"fractions by their whole part, template code skipped",
         "<AREA SHAPE=RECT COORDS=\"-3,+4.5,<?php echo $x ?>,5px,6\">",
         AreaShape::Rect,
         {-3, 4, 5, 6},
         {},
         0,
         "",
         "",
         "",
         "",
         ""},
        {"huge numbers stop at the 32-bit limits",
         "<AREA SHAPE=RECT COORDS=\"99999999999,-99999999999,1,1\">",
         AreaShape::Rect,
         {INT32_MAX, INT32_MIN, 1, 1},
         {},
         0,
         "",
         "",
         "",
         "",
         ""},
        {"circle near the limits wraps instead of overflowing",
         "<AREA SHAPE=CIRCLE COORDS=\"2147483647,0,1\">",
         AreaShape::Circle,
         {INT32_MAX - 1, -1, INT32_MIN, 1},
         {},
         1,
         "",
         "",
         "",
         "",
         ""},
        {"text before the tag is not the tag's",
         "x <AREA SHAPE=RECT COORDS=\"1,2,3,4\">",
         AreaShape::Rect,
         {1, 2, 3, 4},
         {},
         0,
         "",
         "",
         "",
         "",
         ""},
    };
    for (const AreaCase& c : cases) {
        MapArea area;
        ParseAreaTag(area, c.line);
        EXPECT_EQ(area.shape, c.shape) << c.what;
        // Bounds are compared only for the shapes that state them in the table; the empty ones in
        // the polygon and default rows are fillers and say nothing about what the parser leaves
        // there.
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
    // The corners are given in the wrong order. Parsing keeps them as written, as the row with
    // 7,8,0,0 shows, so it is the region that has to put them in order.
    ParseAreaTag(rect, "<AREA SHAPE=RECT COORDS=\"30,40,10,20\">\n");
    EXPECT_EQ(rect.BuildRegion().Box(), (Rect{10, 20, 30, 40}));

    MapArea circle;
    ParseAreaTag(circle, "<AREA SHAPE=CIRCLE COORDS=\"10,10,5\">\n");
    EXPECT_EQ(circle.BuildRegion().Box(), (Rect{5, 5, 15, 15}));

    MapArea poly;
    // A right triangle whose slanted side runs from 10,0 to 0,10. The point 9,9 lies inside the
    // triangle's box but beyond that side, so a region made from the box alone would fail here.
    ParseAreaTag(poly, "<AREA SHAPE=POLY COORDS=\"0,0,10,0,0,10\">\n");
    EXPECT_TRUE(poly.BuildRegion().Contains({1, 1}));
    EXPECT_FALSE(poly.BuildRegion().Contains({9, 9}));

    MapArea fallback;
    // The coordinates are there to be ignored: a default area has no region of its own, even when
    // its tag gives numbers.
    ParseAreaTag(fallback, "<AREA SHAPE=DEFAULT COORDS=\"0,0,10,10\" HREF=\"x\">\n");
    EXPECT_TRUE(fallback.BuildRegion().IsEmpty());
}

TEST(ParseAreaTag, PageValuesAreKeptWholeAndTheSourceHoldsEveryPoint)
{
    // Makes "0,100,1,101," and so on up to "59,159,". The comma at the end must not add a 61st
    // point, yet has to come back in the source's coordinates.
    std::string coords;
    for (int i = 0; i < 60; ++i)
        coords += std::to_string(i) + "," + std::to_string(i + 100) + ",";
    const std::string longText(1500, 'q');
    const std::string line = "<AREA SHAPE=POLY COORDS=\"" + coords + "\" HREF=\"" + longText + "\" ALT=\"" +
                             longText + "\" TITLE=\"" + longText + "\" TARGET=\"" + longText +
                             "\" data-x=\"" + longText + "\">\n";
    MapArea area;
    ParseAreaTag(area, line);
    // Asserted, not just expected, because point 59 is read below.
    ASSERT_EQ(area.PointCount(), 60) << "more than the 50 a user may draw";
    EXPECT_EQ(area.points[0], (Point{0, 100}));
    EXPECT_EQ(area.points[59], (Point{59, 159}));
    EXPECT_EQ(SourceCoords(area), coords);
    // The kept tag runs from its < to its >, so only the line's newline is cut off.
    EXPECT_EQ(area.source.tag, line.substr(0, line.size() - 1));
    EXPECT_EQ(area.url, longText);
    EXPECT_EQ(area.alt, longText);
    EXPECT_EQ(area.title, longText);
    EXPECT_EQ(area.target, longText);
    // Text in other keeps its quotes, unlike the four known values above.
    EXPECT_EQ(area.other, "data-x=\"" + longText + "\"");
}

TEST(ParseAreaTag, AnAreaMatchesItsSourceUntilAValueChanges)
{
    MapArea area;
    // The template code is skipped, leaving the points 0,0, 10,0 and 0,10. The area must still
    // match its source, although those numbers written out again would not give the same text.
    ParseAreaTag(area, "<area shape=poly coords=\"0,0,10,0,<?= $y ?>,0,10\" href=a.htm data-x=1>");
    EXPECT_TRUE(AreaMatchesSource(area));
    EXPECT_TRUE(GeometryMatchesSource(area));
    // A changed link alters the area but not its shape, so the two checks must differ here; only
    // moving a point, from x 10 to 11, ends the geometry's match.
    area.url = "b.htm";
    EXPECT_FALSE(AreaMatchesSource(area));
    EXPECT_TRUE(GeometryMatchesSource(area));
    area.points[1].x = 11;
    EXPECT_FALSE(GeometryMatchesSource(area));
    MapArea drawn;
    EXPECT_FALSE(AreaMatchesSource(drawn)) << "an area without a source tag is new";
}

}  // namespace
