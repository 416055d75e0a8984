#include "editor/AreaHandles.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "editor/ZoomScale.h"

#include "model/MapArea.h"
#include "platform/Region.h"

namespace {

constexpr int32_t kRectHandleNumbers[4] = {1, 2, 4, 3};
constexpr int32_t kCircleHandleNumbers[4] = {1, 2, 3, 4};

// A handle's half-size on the densest screen taken into account.
constexpr int32_t kLargestHalfSize = kHandleHalfSize * 8;

// The grab area of a handle centred on the origin. Hovering tests every area on every mouse
// move, so each size's shape is built once and the tests only shift the point.
const Region& HandleShape(int32_t halfSize)
{
    static std::map<int32_t, Region> shapes;
    const int32_t h = std::clamp(halfSize, 1, kLargestHalfSize);
    auto found = shapes.find(h);
    if (found == shapes.end())
        found = shapes.emplace(h, Region::FromEllipse(Rect{-h, -h, h, h})).first;
    return found->second;
}

}  // namespace

int HandleCount(const MapArea& area)
{
    switch (area.shape) {
    case AreaShape::Rect:
    case AreaShape::Circle: return 4;
    case AreaShape::Poly: return area.PointCount();
    default: return 0;
    }
}

Point HandlePoint(const MapArea& area, int index)
{
    const Rect& b = area.bounds;
    if (area.shape == AreaShape::Rect) {
        const Point corners[4] = {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
        return corners[index];
    }
    if (area.shape == AreaShape::Circle) {
        // Integer division truncates toward zero, as for a circle drawn up or left. The
        // middle lies between the two sides, so only the width needs the wider type.
        const int32_t hw = int32_t((int64_t{b.right} - b.left) / 2);
        const int32_t hh = int32_t((int64_t{b.bottom} - b.top) / 2);
        const Point middles[4] = {
            {b.left + hw, b.top}, {b.left, b.top + hh}, {b.left + hw, b.bottom}, {b.right, b.top + hh}};
        return middles[index];
    }
    return area.points[static_cast<size_t>(index)];
}

int32_t HandleNumber(const MapArea& area, int index)
{
    if (area.shape == AreaShape::Rect)
        return kRectHandleNumbers[index];
    if (area.shape == AreaShape::Circle)
        return kCircleHandleNumbers[index];
    return 0;
}

namespace {

// The ratios a mark follows: above 1 (a NaN counts as 1), and no denser than 8.
double MarkRatio(double ratio)
{
    return ratio > 1.0 ? std::min(ratio, 8.0) : 1.0;
}

}  // namespace

int32_t HandleHalfSizeFor(double ratio)
{
    return std::min<int32_t>(int32_t(std::lround(kHandleHalfSize * MarkRatio(ratio))), kLargestHalfSize);
}

int32_t MarkScaleFor(double ratio)
{
    return int32_t(std::lround(MarkRatio(ratio)));
}

int HandleIndexAt(const MapArea& area, Point p, int32_t percent, int32_t halfSize)
{
    const Region& shape = HandleShape(halfSize);
    const int count = HandleCount(area);
    const Rect reach = shape.Box();
    for (int i = 0; i < count; ++i) {
        const Point h = PictureToContent(HandlePoint(area, i), percent);
        // A handle far off the picture (a page may put one near the 32-bit limits) is out of
        // reach before the difference could overflow.
        const int64_t dx = int64_t{p.x} - h.x;
        const int64_t dy = int64_t{p.y} - h.y;
        if (dx < reach.left || dx >= reach.right || dy < reach.top || dy >= reach.bottom)
            continue;
        if (shape.Contains(Point{int32_t(dx), int32_t(dy)}))
            return i;
    }
    return -1;
}

bool IsOnHandle(const MapArea& area, Point p, int32_t percent, int32_t halfSize)
{
    return HandleIndexAt(area, p, percent, halfSize) >= 0;
}

int32_t HandleNumberAt(const MapArea& area, Point p, int32_t percent, int32_t halfSize)
{
    const int index = HandleIndexAt(area, p, percent, halfSize);
    return index >= 0 ? HandleNumber(area, index) : 0;
}
