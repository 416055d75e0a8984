/*
 * Turns a zoom, a picture point and an area into short display texts, each worked out afresh with
 * no state kept. Nothing to show comes back as an empty string.
 */
#include "editor/ViewReadout.h"

#include <cstdlib>

#include "model/HtmlMapWriter.h"
#include "model/MapArea.h"
#include "platform/TextCatalog.h"

std::string ZoomText(int32_t percent)
{
    return std::to_string(percent) + " %";
}

std::string PositionText(std::optional<Point> picturePoint)
{
    if (!picturePoint)
        return std::string();
    return std::to_string(picturePoint->x) + ", " + std::to_string(picturePoint->y);
}

std::string SizeText(const MapArea& area)
{
    switch (area.shape) {
    case AreaShape::Rect:
        // Widened before subtracting, so far-apart edges cannot overflow; left 120 and right 40
        // give 80.
        return std::to_string(std::llabs(int64_t{area.bounds.right} - area.bounds.left)) + " \u00d7 " +
               std::to_string(std::llabs(int64_t{area.bounds.bottom} - area.bounds.top));
    case AreaShape::Circle: {
        const std::vector<int32_t> written = WrittenCoordinates(area);
        // The third written number is the radius; widening first keeps abs defined for the
        // smallest int32_t.
        return "r " + std::to_string(std::abs(int64_t{written[2]}));
    }
    case AreaShape::Poly: {
        const int32_t n = area.PointCount();
        const std::string count = std::to_string(n);
        return n == 1 ? FillIn(Translated("ViewReadout", "%1 point"), {count})
                      : FillIn(Translated("ViewReadout", "%1 points"), {count});
    }
    case AreaShape::Default:
    case AreaShape::None: break;
    }
    return std::string();
}
