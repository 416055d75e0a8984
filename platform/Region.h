#pragma once
// A set of picture pixels in the shape of a rectangle, an ellipse or a polygon: what the
// areas of a map cover, hit-test against and have framed, hatched and inverted.
//
// Coverage follows the raster conventions of the areas' coordinates: a rectangle covers
// [left, right) x [top, bottom) of its normalised corners, an ellipse lies inscribed in such a
// rectangle and touches all four of its sides, a polygon is filled by the alternate
// (even-odd) rule sampled at pixel centres. A shape that covers no pixel is empty.
//
// Rectangles are held as runs. Ellipses and polygons are held as their shape and give their
// runs row by row when asked, exactly, for any 32-bit coordinates: an area read from a page
// may be given coordinates near the 32-bit limits, and building, copying and testing its
// region must not cost in proportion to its size. Whoever draws asks only for the rows of a
// picture, so drawing costs what the picture's rows cost.
//
// Runs are kept per band of rows that share them, so a tall rectangle costs as little as a
// small one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/Geometry.h"

// One run of covered pixels of a row: x from left up to, not including, right.
struct Span {
    int32_t left = 0;
    int32_t right = 0;
    friend bool operator==(const Span&, const Span&) = default;
};

// A reference to whatever is called with a row's runs, (y, spans, count): lets the rows of an
// ellipse or a polygon be worked out in Region.cpp and handed to a caller's lambda one by one,
// without building a region of them first. Valid while the callable it refers to is.
class RowVisitor {
public:
    template <typename Visit>
    RowVisitor(Visit& visit)
        : object_(const_cast<void*>(static_cast<const void*>(&visit))),
          call_([](void* object, int32_t y, const Span* spans, size_t count) {
              (*static_cast<Visit*>(object))(y, spans, count);
          })
    {
    }
    void operator()(int32_t y, const Span* spans, size_t count) const { call_(object_, y, spans, count); }

private:
    void* object_;
    void (*call_)(void*, int32_t, const Span*, size_t);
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

    bool IsEmpty() const;
    bool Contains(Point p) const;
    // Smallest rectangle holding every covered pixel; all zero for the empty region. For a
    // polygon more than kExactPolygonRows rows high it may be larger (see Region.cpp).
    Rect Box() const;
    void Offset(int32_t dx, int32_t dy);

    // The covered runs of row y, left to right, disjoint and not touching; none outside.
    std::vector<Span> RowSpans(int32_t y) const;
    // The same without a copy, for a region held as runs (a rectangle, or what RowsBetween
    // gives): valid while the region is. Any other region answers no runs.
    std::span<const Span> RunsOfRow(int64_t y) const;
    bool HeldAsRuns() const { return form == Form::Runs; }
    // RunsOfRow for rows asked for in order, each answered in constant time on average: what
    // walks a region held as runs row by row and looks at neighbouring rows too uses one.
    class RowCursor {
    public:
        explicit RowCursor(const Region& region) : region_(&region) {}
        // Rows asked for must never go back up.
        std::span<const Span> RunsOf(int64_t y);

    private:
        const Region* region_;
        size_t band_ = 0;
        bool placed_ = false;
    };
    // First and one-past-last row holding covered pixels (both 0 when empty).
    int32_t TopRow() const { return Box().top; }
    int32_t BottomRow() const { return Box().bottom; }

    // The part of the region in rows [firstRow, endRow), held as runs. Costs the rows asked
    // for, whatever the size of the shape.
    Region RowsBetween(int64_t firstRow, int64_t endRow) const;

    // Calls visit(y, const Span* spans, size_t count) for each covered row y in
    // [firstRow, endRow), in order. Costs the rows asked for and allocates nothing once the
    // buffers it keeps from call to call have grown; visit must not walk another region's rows.
    template <typename Visit>
    void ForEachRow(int64_t firstRow, int64_t endRow, Visit&& visit) const;

    // Same pixels covered. Compares row by row over the box: meant for small regions.
    friend bool operator==(const Region& a, const Region& b);

    // Polygons up to this many rows high get their exact box from their rows.
    static constexpr int64_t kExactPolygonRows = int64_t(1) << 20;

private:
    // Rows [top, bottom) all covered by spans[first, first + count).
    struct Band {
        int32_t top = 0;
        int32_t bottom = 0;
        uint32_t first = 0;
        uint32_t count = 0;
        friend bool operator==(const Band&, const Band&) = default;
    };
    // A polygon edge from (x1, y1) down to (x2, y2), y1 < y2.
    struct Edge {
        int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    enum class Form : uint8_t { Runs, Ellipse, Polygon };
    friend class RegionBuilder;
    friend struct RegionRows;

    // Index of the first band that ends below row y (holds y or lies under it), or bands.size().
    size_t BandOf(int32_t y) const;
    template <typename Visit>
    void ForEachBandRow(int64_t firstRow, int64_t endRow, Visit&& visit) const;
    // ForEachRow of an ellipse or a polygon.
    void VisitShapeRows(int64_t firstRow, int64_t endRow, RowVisitor visit) const;
    Rect PolygonBox() const;

    Form form = Form::Runs;
    // Runs: the bands, their spans and their box.
    std::vector<Band> bands;
    std::vector<Span> spans;
    Rect box;
    // Ellipse: the normalised rectangle it is inscribed in, at least one pixel each way.
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    // Polygon: its edges other than horizontal ones, by first row; the rows its vertices span
    // and their outermost columns; whether all vertices lie on one line; its box once asked for
    // (kept by const calls: regions belong to the one user-interface thread).
    std::vector<Edge> edges;
    int64_t firstVertexRow = 0, endVertexRow = 0;
    int64_t leftVertex = 0, rightVertex = 0;
    bool onOneLine = false;
    mutable std::optional<Rect> polygonBox;
};

template <typename Visit>
void Region::ForEachBandRow(int64_t firstRow, int64_t endRow, Visit&& visit) const
{
    if (firstRow >= endRow || bands.empty() || firstRow >= bands.back().bottom)
        return;
    for (size_t b = firstRow <= bands.front().top ? 0 : BandOf(int32_t(firstRow)); b < bands.size(); ++b) {
        const Band& band = bands[b];
        if (band.top >= endRow)
            break;
        const int32_t from = band.top > firstRow ? band.top : int32_t(firstRow);
        const int32_t to = band.bottom < endRow ? band.bottom : int32_t(endRow);
        for (int32_t y = from; y < to; ++y)
            visit(y, spans.data() + band.first, size_t(band.count));
    }
}

template <typename Visit>
void Region::ForEachRow(int64_t firstRow, int64_t endRow, Visit&& visit) const
{
    if (form == Form::Runs) {
        ForEachBandRow(firstRow, endRow, visit);
    } else {
        VisitShapeRows(firstRow, endRow, RowVisitor(visit));
    }
}
