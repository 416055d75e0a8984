#pragma once
// A set of picture pixels in the shape of a rectangle, an ellipse or a polygon: what the
// areas of a map cover, hit-test against and have framed, hatched and inverted.
//
// Coverage follows the raster conventions of the areas' coordinates: a rectangle covers
// [left, right) x [top, bottom) of its normalised corners, an ellipse lies inscribed in such a
// rectangle and touches all four of its sides, a polygon is filled by the alternate
// (even-odd) rule sampled at pixel centres. A shape that covers no pixel is empty.
//
// Elliptic and polygonal regions hold only their rows between -2^18 and 2^18, beyond any
// picture the program is given, so that coordinates near the 32-bit limits cannot make one take gigabytes;
// rectangles are exact whatever their size.
//
// The region is kept as horizontal runs per row, the form that point tests, framing and
// filling need; a run of rows that share the same runs is stored once, so a large rectangle
// costs as little as a small one.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

// One run of covered pixels of a row: x from left up to, not including, right.
struct Span {
    int32_t left = 0;
    int32_t right = 0;
    friend bool operator==(const Span&, const Span&) = default;
};

class Region {
public:
    // The empty region.
    Region() = default;

    // The rectangle with its corners put in order; right and bottom edges lie outside.
    static Region FromRect(const Rect& rect);
    // The ellipse inscribed in the normalised rectangle. Its bounding box is that rectangle.
    static Region FromEllipse(const Rect& rect);
    // The polygon through count points (closed back to the first), alternate fill.
    // Fewer than three points, or points on one line, give the empty region.
    static Region FromPolygon(const Point* points, int count);

    bool IsEmpty() const { return bands.empty(); }
    bool Contains(Point p) const;
    // Smallest rectangle holding every covered pixel; all zero for the empty region.
    Rect Box() const;
    void Offset(int32_t dx, int32_t dy);

    // The covered runs of row y, left to right, disjoint and not touching; none outside.
    std::vector<Span> RowSpans(int32_t y) const;
    // First and one-past-last row holding covered pixels (both 0 when empty).
    int32_t TopRow() const { return bands.empty() ? 0 : bands.front().top; }
    int32_t BottomRow() const { return bands.empty() ? 0 : bands.back().bottom; }

    // Calls visit(y, const Span* spans, size_t count) for each covered row y in
    // [firstRow, endRow), in order, without building any list.
    template <typename Visit>
    void ForEachRow(int32_t firstRow, int32_t endRow, Visit&& visit) const;

    // Same pixels covered.
    friend bool operator==(const Region&, const Region&) = default;

private:
    // Rows [top, bottom) all covered by spans[first, first + count).
    struct Band {
        int32_t top = 0;
        int32_t bottom = 0;
        uint32_t first = 0;
        uint32_t count = 0;
        friend bool operator==(const Band&, const Band&) = default;
    };
    friend class RegionBuilder;

    // Index of the first band that ends below row y (holds y or lies under it), or bands.size().
    size_t BandOf(int32_t y) const;

    std::vector<Band> bands;
    std::vector<Span> spans;
    Rect box;
};

template <typename Visit>
void Region::ForEachRow(int32_t firstRow, int32_t endRow, Visit&& visit) const {
    for (size_t b = BandOf(firstRow); b < bands.size(); ++b) {
        const Band& band = bands[b];
        if (band.top >= endRow) break;
        const int32_t from = band.top > firstRow ? band.top : firstRow;
        const int32_t to = band.bottom < endRow ? band.bottom : endRow;
        for (int32_t y = from; y < to; ++y) visit(y, spans.data() + band.first, size_t(band.count));
    }
}
