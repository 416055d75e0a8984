/*
 * Tests the area and map records as plain values, without a document. The text setters are driven
 * past their capacities, areas are copied and changed apart, and geometry and links are carried
 * over separately between two areas. Regions are built from one area whose shape is switched while
 * its other fields stay, which shows which fields each shape reads.
 */
#include "model/ImageMap.h"
#include "model/MapArea.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MapArea, SettersCutAtCapacityWithoutSplittingACharacter)
{
    // Pointers to members let one loop run the same checks over five setter and getter pairs; only
    // the capacity differs.
    struct Case {
        void (MapArea::*set)(std::string_view);
        const CompactText& (MapArea::*get)() const;
        size_t capacity;
    };
    const Case cases[] = {
        {&MapArea::SetUrl, &MapArea::GetUrl, 260},      {&MapArea::SetAlt, &MapArea::GetAlt, 260},
        {&MapArea::SetTarget, &MapArea::GetTarget, 80}, {&MapArea::SetTitle, &MapArea::GetTitle, 260},
        {&MapArea::SetOther, &MapArea::GetOther, 1100},
    };
    for (const Case& c : cases) {
        MapArea area;
        (area.*c.set)(std::string(c.capacity + 20, 'x'));
        EXPECT_EQ((area.*c.get)().size(), c.capacity);
        // "é" is two bytes: the capacity counts characters.
        std::string accented;
        // One character more than fits, at two bytes each. For a url that is 261 characters in 522
        // bytes, of which 260 characters in 520 bytes must stay.
        for (size_t i = 0; i < c.capacity + 1; ++i)
            accented += "\xC3\xA9";
        (area.*c.set)(accented);
        EXPECT_EQ((area.*c.get)(), accented.substr(0, 2 * c.capacity));
        (area.*c.set)("");
        // An empty value replaces the stored text rather than being ignored.
        EXPECT_EQ((area.*c.get)(), "");
    }
}

// Areas are values: a copy changed leaves its original as it was, and equal areas compare equal
// (what undo and the document's "nothing changed" rest on).
TEST(MapArea, CopiesAreIndependentValues)
{
    MapArea original;
    original.shape = AreaShape::Poly;
    original.points = {{1, 1}, {9, 1}, {9, 9}, {1, 9}};
    original.SetUrl("u.htm");
    MapArea copy = original;
    EXPECT_EQ(copy, original);
    // The points are a list held by the area, so this would show a copy that shared the list with
    // its original.
    copy.points[0] = {100, 100};
    copy.SetUrl("v.htm");
    EXPECT_EQ(original.points[0], (Point{1, 1}));
    EXPECT_EQ(original.url, "u.htm");
    EXPECT_NE(copy, original);
}

TEST(MapArea, TakeGeometryAndTakeLinksEachCarryTheirHalfOnly)
{
    MapArea a;
    a.shape = AreaShape::Rect;
    a.bounds = {0, 0, 10, 10};
    a.SetUrl("a.htm");
    a.SetAlt("A");
    MapArea b;
    b.shape = AreaShape::Circle;
    b.bounds = {5, 5, 25, 25};
    b.radius = 10;
    b.SetUrl("b.htm");
    b.SetOther("data-x=1");

    MapArea geometry = a;
    geometry.TakeGeometry(b);
    EXPECT_EQ(geometry.shape, AreaShape::Circle);
    EXPECT_EQ(geometry.bounds, b.bounds);
    EXPECT_EQ(geometry.radius, 10);
    EXPECT_EQ(geometry.url, "a.htm");
    EXPECT_EQ(geometry.alt, "A");

    MapArea links = a;
    links.TakeLinks(b);
    EXPECT_EQ(links.shape, AreaShape::Rect);
    EXPECT_EQ(links.bounds, a.bounds);
    EXPECT_EQ(links.url, "b.htm");
    // b has no alt, and taking its links clears the "A" that was there: the links are replaced as
    // a whole, not merged.
    EXPECT_EQ(links.alt, "");
    EXPECT_EQ(links.other, "data-x=1");
}

TEST(MapArea, RegionFollowsTheShape)
{
    MapArea area;
    area.bounds = {10, 20, 0, 0};  // drawn right to left: the region still covers it
    area.shape = AreaShape::Rect;
    EXPECT_EQ(area.BuildRegion().Box(), (Rect{0, 0, 10, 20}));
    EXPECT_TRUE(area.HasGeometry());
    area.shape = AreaShape::Circle;
    // The bounds cover 0 to 10 by 0 to 20, so (5, 10) is the centre of the ellipse.
    EXPECT_TRUE(area.BuildRegion().Contains({5, 10}));
    EXPECT_FALSE(area.BuildRegion().Contains({0, 0})) << "the corner lies outside the ellipse";
    area.shape = AreaShape::Poly;
    // The polygon follows its points and not the bounds, which are still set: (9, 9) lies inside
    // the bounds but beyond the slanted edge from (10, 0) to (0, 10).
    area.points = {{0, 0}, {10, 0}, {0, 10}};
    EXPECT_TRUE(area.BuildRegion().Contains({1, 1}));
    EXPECT_FALSE(area.BuildRegion().Contains({9, 9}));
    // Bounds and points are still filled in, yet a default area has an empty region and counts as
    // having no geometry.
    area.shape = AreaShape::Default;
    EXPECT_TRUE(area.BuildRegion().IsEmpty());
    EXPECT_FALSE(area.HasGeometry());
}

TEST(ImageMap, TextSettersCutAtCapacity)
{
    ImageMap map;
    map.SetName(std::string(60, 'n'));
    map.SetImageFile(std::string(300, 'f'));
    map.SetImageLocation(std::string(300, 'l'));
    map.SetHtmlFile(std::string(300, 'h'));
    EXPECT_EQ(map.name.size(), 50u);
    EXPECT_EQ(map.imageFile.size(), 260u);
    EXPECT_EQ(map.imageLocation.size(), 260u);
    EXPECT_EQ(map.htmlFile.size(), 260u);
}

}  // namespace
