#include "platform/Region.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// Offsets add up; shapes are kept within this range so that the row arithmetic, done in
// 128 bits, can never overflow. Anything this far out lies wholly beyond 32-bit coordinates.
constexpr int64_t kCoordinateLimit = int64_t(1) << 40;

int32_t Saturate(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, kInt32Min, kInt32Max));
}

int64_t Shifted(int64_t v, int32_t d)
{
    return std::clamp<int64_t>(v + d, -kCoordinateLimit, kCoordinateLimit);
}

Int128 FloorDiv(Int128 n, Int128 d)
{  // d > 0
    Int128 q = n / d;
    if (n % d != 0 && n < 0)
        --q;
    return q;
}

}  // namespace

// Appends rows in increasing order, folding a row into the band above it when that band ends
// just above and holds the same runs, so equal coverage always gives equal bands.
class RegionBuilder {
public:
    // Rows [top, bottom) covered by the runs [first, first + count), already in span-list form.
    void AddRows(int32_t top, int32_t bottom, const Span* first, size_t count)
    {
        if (count == 0 || bottom <= top)
            return;
        if (!region.bands.empty()) {
            Region::Band& last = region.bands.back();
            if (last.bottom == top && last.count == count &&
                std::equal(first, first + count, region.spans.begin() + last.first)) {
                last.bottom = bottom;
                return;
            }
        }
        region.bands.push_back({top, bottom, uint32_t(region.spans.size()), uint32_t(count)});
        region.spans.insert(region.spans.end(), first, first + count);
    }

    void AddRow(int32_t y, const Span* first, size_t count) { AddRows(y, y + 1, first, count); }

    Region Finish()
    {
        if (!region.bands.empty()) {
            int32_t left = std::numeric_limits<int32_t>::max();
            int32_t right = std::numeric_limits<int32_t>::min();
            for (const Region::Band& band : region.bands) {
                left = std::min(left, region.spans[band.first].left);
                right = std::max(right, region.spans[band.first + band.count - 1].right);
            }
            region.box = Rect{left, region.bands.front().top, right, region.bands.back().bottom};
        }
        return std::move(region);
    }

private:
    Region region;
};

// The rows of an ellipse or a polygon, worked out from its shape.
struct RegionRows {
    // Largest |X| with X^2 b^2 <= a^2 (b^2 - y^2), for 0 <= y <= b: estimated in floating point,
    // settled exactly in Wide. a and b are below 2^32, so every product fits in 128 bits, and
    // below 2^15 in a signed 64 bits.
    template <typename Wide>
    static int64_t ReachAt(int64_t a, int64_t b, int64_t atY)
    {
        const Wide limit = Wide(a) * Wide(a) * Wide(Wide(b) * Wide(b) - Wide(atY) * Wide(atY));
        const auto fits = [&](int64_t x) { return Wide(x) * Wide(x) * Wide(b) * Wide(b) <= limit; };
        const double ratio = double(atY) / double(b);
        int64_t x =
            std::clamp<int64_t>(int64_t(double(a) * std::sqrt(std::max(0.0, 1.0 - ratio * ratio))), 0, a);
        while (x > 0 && !fits(x))
            --x;
        while (x < a && fits(x + 1))
            ++x;
        return x;
    }

    // Pixel i of a row lies at X = 2i - A in units of half pixels from the centre, with
    // A = width - 1 (so the outermost pixel centres sit at -A and A), and row j at
    // Y = 2j - B with B = height - 1. A pixel is covered when the ellipse through the
    // outermost pixel centres, X^2 / A^2 + Y^2 / B^2 <= 1, comes within half a pixel of its
    // centre along its row or along its column. So the middle pixels of the outermost rows and
    // columns are always covered and the box is the rectangle itself: a circle whose bounds
    // are taken back from its region keeps its size.
    //
    // The run of row y, top <= y < bottom, as [first, end) in 64 bits.
    static std::pair<int64_t, int64_t> EllipseRun(const Region& e, int64_t y)
    {
        const int64_t a = e.right - e.left - 1;
        const int64_t b = e.bottom - e.top - 1;
        int64_t reach = a;  // largest |X| covered
        if (b > 0 && a > 0) {
            // An ellipse of up to 2^15 pixels each way, as every area of a picture the program
            // shows, settles its rows in 64 bits.
            const bool small = a < (int64_t(1) << 15) && b < (int64_t(1) << 15);
            const auto reachAt = [&](int64_t atY) {
                return small ? ReachAt<int64_t>(a, b, atY) : ReachAt<UInt128>(a, b, atY);
            };
            const int64_t rowY = 2 * (y - e.top) - b;
            const int64_t absY = rowY < 0 ? -rowY : rowY;
            const int64_t alongRow = 1 + reachAt(absY);
            const int64_t alongColumn = reachAt(absY > 0 ? absY - 1 : 0);
            reach = std::min(a, std::max(alongRow, alongColumn));
            if ((reach - a) % 2 != 0)
                --reach;
        }
        return {e.left + (a - reach) / 2, e.left + (a + reach) / 2 + 1};
    }

    // Sampled at pixel centres (x + 0.5, y + 0.5) with the alternate rule. An edge crossing
    // the row's sample line at xs switches every pixel from ceil(xs - 0.5) rightwards, so a
    // row's runs lie between successive pairs of sorted switch points. Edges are taken with
    // their endpoints in one order so that an edge walked back and forth yields the same
    // switch point twice and cancels: a polygon folded onto a line covers nothing.
    //
    // An edge from (x1, y1) down to (x2, y2) switches row y at x1 + ceil(n / d) with
    // n = dx (2 (y - y1) + 1) - dy and d = 2 dy.
    static int64_t SwitchAt(const Region::Edge& e, int64_t y)
    {
        const Int128 dx = e.x2 - e.x1, d = 2 * Int128(e.y2 - e.y1);
        const Int128 n = dx * (2 * Int128(y - e.y1) + 1) - d / 2;
        return e.x1 + int64_t(-FloorDiv(-n, d));
    }

    struct Stepper {
        const Region::Edge* edge;
        int64_t d;
        int64_t quotient, remainder;          // of n / d for the current row; 0 <= remainder < d
        int64_t stepQuotient, stepRemainder;  // of 2 dx / d
    };
    // What a walk over a polygon's rows works in: kept from walk to walk on each thread, so that
    // outlining thousands of polygons allocates nothing once it has grown. A walk started while
    // another one on the thread is under way (from its visit) takes buffers of its own.
    struct PolygonScratch {
        std::vector<Stepper> active;
        std::vector<int64_t> switches;
        std::vector<Span> row;
        bool busy = false;
    };

    // Calls visit(y, spans, count) for every row y of [firstRow, endRow) the vertices span,
    // in order. n grows by 2 dx a row, so each edge keeps the quotient and remainder of n / d
    // and steps them without dividing.
    template <typename Visit>
    static void ForEachPolygonRow(const Region& p, int64_t firstRow, int64_t endRow, Visit&& visit)
    {
        thread_local PolygonScratch kept;
        PolygonScratch own;
        PolygonScratch& scratch = kept.busy ? own : kept;
        scratch.busy = true;
        struct Release {
            PolygonScratch& scratch;
            ~Release() { scratch.busy = false; }
        } release{scratch};
        std::vector<Stepper>& active = scratch.active;
        std::vector<int64_t>& switches = scratch.switches;
        std::vector<Span>& row = scratch.row;
        active.clear();
        firstRow = std::max(firstRow, p.firstVertexRow);
        endRow = std::min(endRow, p.endVertexRow);
        size_t nextEdge = 0;
        for (int64_t y = firstRow; y < endRow; ++y) {
            if (std::any_of(active.begin(), active.end(),
                            [y](const Stepper& s) { return s.edge->y2 <= y; })) {
                std::erase_if(active, [y](const Stepper& s) { return s.edge->y2 <= y; });
            }
            for (Stepper& s : active) {
                s.quotient += s.stepQuotient;
                s.remainder += s.stepRemainder;
                if (s.remainder >= s.d) {
                    s.remainder -= s.d;
                    ++s.quotient;
                }
            }
            for (; nextEdge < p.edges.size() && p.edges[nextEdge].y1 <= y; ++nextEdge) {
                const Region::Edge& e = p.edges[nextEdge];
                if (e.y2 <= y)
                    continue;
                const int64_t dx = e.x2 - e.x1, d = 2 * (e.y2 - e.y1);
                const Int128 n = Int128(dx) * (2 * Int128(y - e.y1) + 1) - d / 2;
                const int64_t quotient = int64_t(FloorDiv(n, d));
                const int64_t stepQuotient = int64_t(FloorDiv(2 * Int128(dx), d));
                active.push_back({&e, d, quotient, int64_t(n - Int128(quotient) * d), stepQuotient,
                                  2 * dx - stepQuotient * d});
            }
            switches.clear();
            for (const Stepper& s : active)
                switches.push_back(s.edge->x1 + s.quotient + (s.remainder > 0 ? 1 : 0));
            std::sort(switches.begin(), switches.end());
            // Sorted pairs are already in order; only empty runs drop and touching ones join.
            row.clear();
            for (size_t i = 0; i + 1 < switches.size(); i += 2) {
                const Span run{Saturate(switches[i]), Saturate(switches[i + 1])};
                if (run.left >= run.right)
                    continue;
                if (!row.empty() && row.back().right >= run.left) {
                    row.back().right = run.right;
                } else {
                    row.push_back(run);
                }
            }
            if (!row.empty())
                visit(y, row.data(), row.size());
        }
    }
};

Region Region::FromRect(const Rect& rect)
{
    const Rect r = rect.Normalized();
    RegionBuilder builder;
    const Span run{r.left, r.right};
    if (r.left < r.right)
        builder.AddRows(r.top, r.bottom, &run, 1);
    return builder.Finish();
}

Region Region::FromEllipse(const Rect& rect)
{
    const Rect r = rect.Normalized();
    Region region;
    if (r.left >= r.right || r.top >= r.bottom)
        return region;
    region.form = Form::Ellipse;
    region.left = r.left;
    region.top = r.top;
    region.right = r.right;
    region.bottom = r.bottom;
    return region;
}

Region Region::FromPolygon(const Point* points, int count)
{
    Region region;
    if (points == nullptr || count < 3)
        return region;
    region.form = Form::Polygon;
    region.firstVertexRow = std::numeric_limits<int64_t>::max();
    region.endVertexRow = std::numeric_limits<int64_t>::min();
    region.leftVertex = std::numeric_limits<int64_t>::max();
    region.rightVertex = std::numeric_limits<int64_t>::min();
    region.onOneLine = true;
    for (int i = 0; i < count; ++i) {
        Point p = points[i];
        Point q = points[(i + 1) % count];
        region.firstVertexRow = std::min<int64_t>(region.firstVertexRow, p.y);
        region.endVertexRow = std::max<int64_t>(region.endVertexRow, p.y);
        region.leftVertex = std::min<int64_t>(region.leftVertex, p.x);
        region.rightVertex = std::max<int64_t>(region.rightVertex, p.x);
        const Point o = points[0];
        if ((Int128(p.x) - o.x) * (Int128(q.y) - o.y) != (Int128(q.x) - o.x) * (Int128(p.y) - o.y)) {
            region.onOneLine = false;
        }
        if (p.y == q.y)
            continue;
        if (p.y > q.y)
            std::swap(p, q);
        region.edges.push_back({p.x, p.y, q.x, q.y});
    }
    // Vertices on one line cover nothing, whatever their order.
    if (region.onOneLine)
        return Region();
    std::stable_sort(region.edges.begin(), region.edges.end(),
                     [](const Edge& a, const Edge& b) { return a.y1 < b.y1; });
    return region;
}

Region Region::RowsBetween(int64_t firstRow, int64_t endRow) const
{
    firstRow = std::max(firstRow, kInt32Min);
    endRow = std::min(endRow, kInt32Max);
    RegionBuilder builder;
    switch (form) {
    case Form::Runs:
        if (firstRow < endRow) {
            for (size_t b = BandOf(int32_t(firstRow)); b < bands.size() && bands[b].top < endRow; ++b) {
                builder.AddRows(int32_t(std::max<int64_t>(bands[b].top, firstRow)),
                                int32_t(std::min<int64_t>(bands[b].bottom, endRow)),
                                spans.data() + bands[b].first, bands[b].count);
            }
        }
        break;
    case Form::Ellipse:
        for (int64_t y = std::max(firstRow, top); y < std::min(endRow, bottom); ++y) {
            const auto [from, to] = RegionRows::EllipseRun(*this, y);
            const Span run{Saturate(from), Saturate(to)};
            builder.AddRow(int32_t(y), &run, run.left < run.right ? 1 : 0);
        }
        break;
    case Form::Polygon:
        RegionRows::ForEachPolygonRow(*this, firstRow, endRow, [&](int64_t y, const Span* row, size_t count) {
            builder.AddRow(int32_t(y), row, count);
        });
        break;
    }
    return builder.Finish();
}

void Region::VisitShapeRows(int64_t firstRow, int64_t endRow, RowVisitor visit) const
{
    firstRow = std::max(firstRow, kInt32Min);
    endRow = std::min(endRow, kInt32Max);
    if (form == Form::Ellipse) {
        for (int64_t y = std::max(firstRow, top); y < std::min(endRow, bottom); ++y) {
            const auto [from, to] = RegionRows::EllipseRun(*this, y);
            const Span run{Saturate(from), Saturate(to)};
            if (run.left < run.right)
                visit(int32_t(y), &run, 1);
        }
    } else if (form == Form::Polygon) {
        RegionRows::ForEachPolygonRow(*this, firstRow, endRow, [&](int64_t y, const Span* row, size_t count) {
            visit(int32_t(y), row, count);
        });
    }
}

// A polygon's box is found from its rows, which costs one pass over them; it is asked for only
// when an area is drawn, moved or resized, never while a page is read. A polygon higher than
// kExactPolygonRows cannot fit in any picture the program shows at ordinary sizes, so its box
// is bounded instead: its vertex rows, and the outermost switch points of its edges (each
// edge's switch point moves one way, so its extremes lie at its first and last rows). That
// box holds every covered pixel and is exact but for a pixel or so at sharp vertices.
Rect Region::PolygonBox() const
{
    if (polygonBox)
        return *polygonBox;
    if (endVertexRow - firstVertexRow <= kExactPolygonRows) {
        int32_t minX = std::numeric_limits<int32_t>::max(), maxX = std::numeric_limits<int32_t>::min();
        int64_t firstRow = 0, endRow = 0;
        RegionRows::ForEachPolygonRow(*this, kInt32Min, kInt32Max,
                                      [&](int64_t y, const Span* row, size_t count) {
                                          if (minX > maxX)
                                              firstRow = y;  // the first covered row
                                          minX = std::min(minX, row[0].left);
                                          maxX = std::max(maxX, row[count - 1].right);
                                          endRow = y + 1;
                                      });
        polygonBox = minX > maxX ? Rect{} : Rect{minX, int32_t(firstRow), maxX, int32_t(endRow)};
        return *polygonBox;
    }
    int64_t minX = std::numeric_limits<int64_t>::max(), maxX = std::numeric_limits<int64_t>::min();
    for (const Edge& e : edges) {
        for (int64_t y : {e.y1, e.y2 - 1}) {
            const int64_t s = RegionRows::SwitchAt(e, y);
            minX = std::min(minX, s);
            maxX = std::max(maxX, s);
        }
    }
    polygonBox = Rect{Saturate(minX), Saturate(firstVertexRow), Saturate(maxX), Saturate(endVertexRow)};
    return *polygonBox;
}

bool Region::IsEmpty() const
{
    switch (form) {
    case Form::Runs: return bands.empty();
    case Form::Ellipse: return false;
    case Form::Polygon: return PolygonBox().IsEmpty();
    }
    return true;
}

size_t Region::BandOf(int32_t y) const
{
    const auto it = std::upper_bound(bands.begin(), bands.end(), y,
                                     [](int32_t row, const Band& band) { return row < band.bottom; });
    return size_t(it - bands.begin());
}

bool Region::Contains(Point p) const
{
    switch (form) {
    case Form::Runs: {
        const size_t b = BandOf(p.y);
        if (b == bands.size() || bands[b].top > p.y)
            return false;
        const Span* first = spans.data() + bands[b].first;
        const Span* last = first + bands[b].count;
        const Span* it =
            std::upper_bound(first, last, p.x, [](int32_t x, const Span& s) { return x < s.right; });
        return it != last && it->left <= p.x;
    }
    case Form::Ellipse: {
        if (p.y < top || p.y >= bottom || p.x < left || p.x >= right)
            return false;
        const auto [from, to] = RegionRows::EllipseRun(*this, p.y);
        return p.x >= from && p.x < to && p.x >= kInt32Min && p.x < kInt32Max;
    }
    case Form::Polygon: {
        // Covered when an odd number of the row's switch points lie at or left of x. The
        // last column is never covered, as its runs end at the 32-bit limit.
        if (p.x == kInt32Max)
            return false;
        // Switch points lie between the vertices' outermost columns and one beyond, so the
        // pixels covered lie between those columns.
        if (p.y < firstVertexRow || p.y >= endVertexRow || p.x < leftVertex || p.x > rightVertex)
            return false;
        bool inside = false;
        for (const Edge& e : edges) {
            if (e.y1 > p.y)
                break;
            if (p.y < e.y2 && RegionRows::SwitchAt(e, p.y) <= p.x)
                inside = !inside;
        }
        return inside;
    }
    }
    return false;
}

Rect Region::Box() const
{
    switch (form) {
    case Form::Runs: return box;
    case Form::Ellipse: return Rect{Saturate(left), Saturate(top), Saturate(right), Saturate(bottom)};
    case Form::Polygon: return PolygonBox().IsEmpty() ? Rect{} : PolygonBox();
    }
    return Rect{};
}

void Region::Offset(int32_t dx, int32_t dy)
{
    switch (form) {
    case Form::Runs:
        if (bands.empty())
            return;
        for (Band& band : bands) {
            band.top = Saturate(int64_t(band.top) + dy);
            band.bottom = Saturate(int64_t(band.bottom) + dy);
        }
        for (Span& s : spans)
            s = {Saturate(int64_t(s.left) + dx), Saturate(int64_t(s.right) + dx)};
        box = Rect{Saturate(int64_t(box.left) + dx), Saturate(int64_t(box.top) + dy),
                   Saturate(int64_t(box.right) + dx), Saturate(int64_t(box.bottom) + dy)};
        return;
    case Form::Ellipse:
        left = Shifted(left, dx);
        right = Shifted(right, dx);
        top = Shifted(top, dy);
        bottom = Shifted(bottom, dy);
        return;
    case Form::Polygon: {
        for (Edge& e : edges)
            e = {Shifted(e.x1, dx), Shifted(e.y1, dy), Shifted(e.x2, dx), Shifted(e.y2, dy)};
        firstVertexRow = Shifted(firstVertexRow, dy);
        endVertexRow = Shifted(endVertexRow, dy);
        leftVertex = Shifted(leftVertex, dx);
        rightVertex = Shifted(rightVertex, dx);
        // A known box moves along unless it reaches the 32-bit limits, where it is found again.
        if (polygonBox && !polygonBox->IsEmpty()) {
            const Rect b = *polygonBox;
            const Rect moved{Saturate(int64_t(b.left) + dx), Saturate(int64_t(b.top) + dy),
                             Saturate(int64_t(b.right) + dx), Saturate(int64_t(b.bottom) + dy)};
            const bool exact = int64_t(moved.left) == int64_t(b.left) + dx &&
                               int64_t(moved.top) == int64_t(b.top) + dy &&
                               int64_t(moved.right) == int64_t(b.right) + dx &&
                               int64_t(moved.bottom) == int64_t(b.bottom) + dy;
            polygonBox = exact ? std::optional<Rect>(moved) : std::nullopt;
        }
        return;
    }
    }
}

std::vector<Span> Region::RowSpans(int32_t y) const
{
    if (form == Form::Runs) {
        const std::span<const Span> runs = RunsOfRow(y);
        return std::vector<Span>(runs.begin(), runs.end());
    }
    const Region row = RowsBetween(y, int64_t(y) + 1);
    const std::span<const Span> runs = row.RunsOfRow(y);
    return std::vector<Span>(runs.begin(), runs.end());
}

std::span<const Span> Region::RunsOfRow(int64_t y) const
{
    if (form != Form::Runs || y < kInt32Min || y > kInt32Max)
        return {};
    const size_t b = BandOf(int32_t(y));
    if (b == bands.size() || bands[b].top > y)
        return {};
    return std::span<const Span>(spans.data() + bands[b].first, bands[b].count);
}

std::span<const Span> Region::RowCursor::RunsOf(int64_t y)
{
    const Region& r = *region_;
    if (r.form != Form::Runs || y < kInt32Min || y > kInt32Max)
        return {};
    if (!placed_) {
        band_ = r.BandOf(int32_t(y));
        placed_ = true;
    }
    while (band_ < r.bands.size() && r.bands[band_].bottom <= y)
        ++band_;
    if (band_ == r.bands.size() || r.bands[band_].top > y)
        return {};
    return std::span<const Span>(r.spans.data() + r.bands[band_].first, r.bands[band_].count);
}

bool operator==(const Region& a, const Region& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() == b.IsEmpty();
    const Rect box = a.Box();
    if (box != b.Box())
        return false;
    const Region ra = a.RowsBetween(box.top, box.bottom), rb = b.RowsBetween(box.top, box.bottom);
    return ra.bands == rb.bands && ra.spans == rb.spans;
}
