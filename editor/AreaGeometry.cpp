/*
 * Shifts and containment checks on areas; coordinate sums go through one wrapping addition, so
 * extreme page values stay defined.
 */
#include "editor/AreaGeometry.h"

#include "model/MapArea.h"

int32_t WrappedAdd(int32_t a, int64_t b)
{
    // Unsigned arithmetic wraps where signed would be undefined: 2147483647 + 1 gives -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b)));
}

void OffsetGeometry(MapArea& area, int64_t dx, int64_t dy)
{
    // Only the fields the shape is stored in are shifted; a shape of another kind is left as it
    // is.
    if (area.shape == AreaShape::Rect || area.shape == AreaShape::Circle) {
        area.bounds.left = WrappedAdd(area.bounds.left, dx);
        area.bounds.right = WrappedAdd(area.bounds.right, dx);
        area.bounds.top = WrappedAdd(area.bounds.top, dy);
        area.bounds.bottom = WrappedAdd(area.bounds.bottom, dy);
    } else if (area.shape == AreaShape::Poly) {
        for (Point& point : area.points) {
            point.x = WrappedAdd(point.x, dx);
            point.y = WrappedAdd(point.y, dy);
        }
    }
}

bool LiesInside(const Rect& box, const Rect& limit)
{
    return box.left >= limit.left && box.top >= limit.top && box.right <= limit.right &&
           box.bottom <= limit.bottom;
}
