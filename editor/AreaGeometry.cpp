#include "editor/AreaGeometry.h"

#include "model/MapArea.h"

void OffsetGeometry(MapArea& area, int32_t dx, int32_t dy)
{
    if (area.shape == AreaShape::Rect || area.shape == AreaShape::Circle) {
        area.bounds.left += dx;
        area.bounds.right += dx;
        area.bounds.top += dy;
        area.bounds.bottom += dy;
    } else if (area.shape == AreaShape::Poly) {
        for (int32_t i = 0; i < area.pointCount && i < MapArea::MaxPoints; ++i) {
            area.points[size_t(i)].x += dx;
            area.points[size_t(i)].y += dy;
        }
    }
}

const Rect& RefreshRegionBox(MapArea& area)
{
    area.regionBox = area.region ? area.region->Box() : Rect{};
    return area.regionBox;
}

bool LiesInside(const Rect& box, const Rect& limit)
{
    return box.left >= limit.left && box.top >= limit.top && box.right <= limit.right &&
           box.bottom <= limit.bottom;
}
