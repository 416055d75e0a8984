// Typed coordinates: taken whole when they fit the area's shape and the picture, refused whole
// otherwise.

#include <gtest/gtest.h>

#include "editor/AreaRowList.h"
#include "editor/CoordinateText.h"
#include "model/MapArea.h"

namespace {

TEST(CoordinateTextTest, TakesWhatFitsTheShapeAndThePictureAndRefusesTheRest)
{
    const Rect picture{0, 0, 300, 200};
    const struct {
        AreaShape shape;
        const char* typed;
        Rect limit;
        const char* want;  // the row's coordinates afterwards, or null for refused
    } cases[] = {
        {AreaShape::Rect, "10,20,30,40", picture, "10,20,30,40"},
        {AreaShape::Rect, " 10, 20 30 ,40 ", picture, "10,20,30,40"},
        {AreaShape::Rect, "10,20,30", picture, nullptr},
        {AreaShape::Rect, "30,20,10,40", picture, nullptr},   // no width
        {AreaShape::Rect, "10,20,301,40", picture, nullptr},  // beyond the picture
        {AreaShape::Rect, "-1,20,30,40", picture, nullptr},
        {AreaShape::Rect, "10,20,30,40px", picture, nullptr},
        {AreaShape::Rect, "10,20,30.5,40", picture, nullptr},
        {AreaShape::Rect, "10,20,30,99999999999", picture, nullptr},      // not an int32
        {AreaShape::Rect, "500,500,900,900", Rect{}, "500,500,900,900"},  // no picture yet
        {AreaShape::Circle, "50,50,20", picture, "50,50,20"},
        {AreaShape::Circle, "50,50,0", picture, nullptr},
        {AreaShape::Circle, "10,50,20", picture, nullptr},  // reaches past the left edge
        {AreaShape::Circle, "2147483647,5,2147483647", Rect{}, nullptr},
        {AreaShape::Poly, "1,2,30,4,5,60", picture, "1,2,30,4,5,60"},
        {AreaShape::Poly, "1,2,30,4,5", picture, nullptr},  // an odd count
        {AreaShape::Poly, "1,2,30,4", picture, nullptr},    // two points
        {AreaShape::Poly, "1,2,30,4,5,600", picture, nullptr},
        {AreaShape::Default, "", picture, nullptr},
        {AreaShape::Default, "1,2,3,4", picture, nullptr},
    };
    for (const auto& c : cases) {
        MapArea area;
        area.shape = c.shape;
        area.bounds = Rect{1, 1, 5, 5};
        area.points = {{1, 1}, {5, 1}, {3, 4}};
        area.SetUrl("kept.htm");
        const std::optional<MapArea> typed = WithTypedCoordinates(area, c.typed, c.limit);
        if (c.want == nullptr) {
            EXPECT_FALSE(typed) << "\"" << c.typed << "\": have " << RowOf(*typed).coords << ", want refused";
            continue;
        }
        ASSERT_TRUE(typed) << "\"" << c.typed << "\" refused";
        EXPECT_EQ(RowOf(*typed).coords, c.want) << c.typed;
        EXPECT_EQ(typed->GetUrl(), "kept.htm");
    }
    // A polygon of more points than the editor draws is refused.
    std::string many;
    for (int i = 0; i <= MapArea::MaxPoints; ++i)
        many += std::to_string(i) + "," + std::to_string(i % 7) + ",";
    MapArea poly;
    poly.shape = AreaShape::Poly;
    EXPECT_FALSE(WithTypedCoordinates(poly, many, picture));
}

}  // namespace
