#include "platform/Region.h"

#include <algorithm>
#include <cmath>
#include <limits>


namespace {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// Elliptic and polygonal regions are built row by row, so their rows are limited to a window
// far larger than any picture: a hostile file with coordinates near the 32-bit limits must
// not make one region take gigabytes. Rectangles cost one band whatever their size and are
// not limited.
constexpr int64_t kRowWindow = int64_t(1) << 18;

int32_t Saturate(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

Int128 FloorDiv(Int128 n, Int128 d) {  // d > 0
    Int128 q = n / d;
    if (n % d != 0 && n < 0) --q;
    return q;
}

}  // namespace

// Appends rows in increasing order, folding a row into the band above it when that band ends
// just above and holds the same runs, so equal coverage always gives equal bands.
class RegionBuilder {
public:
    // Rows [top, bottom) covered by the runs [first, first + count), already in span-list form.
    void AddRows(int32_t top, int32_t bottom, const Span* first, size_t count) {
        if (count == 0 || bottom <= top) return;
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

    Region Finish() {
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

Region Region::FromRect(const Rect& rect) {
    const Rect r = rect.Normalized();
    RegionBuilder builder;
    const Span run{r.left, r.right};
    if (r.left < r.right) builder.AddRows(r.top, r.bottom, &run, 1);
    return builder.Finish();
}

// Pixel i of a row lies at X = 2i - A in units of half pixels from the centre, with
// A = width - 1 (so the outermost pixel centres sit at -A and A), and row j at
// Y = 2j - B with B = height - 1. A pixel is covered when the ellipse through the outermost
// pixel centres, X^2 / A^2 + Y^2 / B^2 <= 1, comes within half a pixel of its centre along
// its row or along its column. So the middle pixels of the outermost rows and columns are
// always covered and the box is the rectangle itself: a circle whose bounds are taken back
// from its region keeps its size.
Region Region::FromEllipse(const Rect& rect) {
    const Rect r = rect.Normalized();
    const int64_t width = int64_t(r.right) - r.left;
    const int64_t height = int64_t(r.bottom) - r.top;
    RegionBuilder builder;
    if (width <= 0 || height <= 0) return builder.Finish();
    const int64_t a = width - 1;
    const int64_t b = height - 1;
    // Largest |X| with X^2 b^2 <= a^2 (b^2 - y^2), for 0 <= y <= b: estimated in floating
    // point, settled exactly.
    const auto reachAt = [a, b](int64_t y) {
        const UInt128 limit = UInt128(a) * UInt128(a) * UInt128(UInt128(b) * UInt128(b) - UInt128(y) * UInt128(y));
        const auto fits = [&](int64_t x) { return UInt128(x) * UInt128(x) * UInt128(b) * UInt128(b) <= limit; };
        const double ratio = double(y) / double(b);
        int64_t x = std::clamp<int64_t>(int64_t(double(a) * std::sqrt(std::max(0.0, 1.0 - ratio * ratio))), 0, a);
        while (x > 0 && !fits(x)) --x;
        while (x < a && fits(x + 1)) ++x;
        return x;
    };
    const int64_t firstRow = std::max<int64_t>(r.top, -kRowWindow);
    const int64_t endRow = std::min<int64_t>(r.bottom, kRowWindow);
    for (int64_t y = firstRow; y < endRow; ++y) {
        int64_t reach = a;  // largest |X| covered
        if (b > 0 && a > 0) {
            const int64_t rowY = 2 * (y - r.top) - b;
            const int64_t absY = rowY < 0 ? -rowY : rowY;
            const int64_t alongRow = 1 + reachAt(absY);
            const int64_t alongColumn = reachAt(absY > 0 ? absY - 1 : 0);
            reach = std::min(a, std::max(alongRow, alongColumn));
            if ((reach - a) % 2 != 0) --reach;
        }
        const int64_t firstPixel = (a - reach) / 2;
        const int64_t lastPixel = (a + reach) / 2;
        const Span run{Saturate(r.left + firstPixel), Saturate(r.left + lastPixel + 1)};
        builder.AddRow(int32_t(y), &run, 1);
    }
    return builder.Finish();
}

// Sampled at pixel centres (x + 0.5, y + 0.5) with the alternate rule. An edge crossing the
// row's sample line at xs switches every pixel from ceil(xs - 0.5) rightwards, so a row's runs
// lie between successive pairs of sorted switch points. Edges are taken with their endpoints in
// one order so that an edge walked back and forth yields the same switch point twice and
// cancels: a polygon folded onto a line covers nothing.
//
// An edge from (x1, y1) down to (x2, y2) switches row y at x1 + ceil(n / d) with
// n = dx (2 (y - y1) + 1) - dy and d = 2 dy; n grows by 2 dx a row, so each edge keeps the
// quotient and remainder of n / d and steps them without dividing.
Region Region::FromPolygon(const Point* points, int count) {
    RegionBuilder builder;
    if (points == nullptr || count < 3) return builder.Finish();
    struct Edge {
        int64_t x1, y1, y2, dx, d;
        int64_t quotient, remainder;  // of n / d for the current row; 0 <= remainder < d
        int64_t stepQuotient, stepRemainder;  // of 2 dx / d
    };
    std::vector<Edge> edges;
    int64_t minY = std::numeric_limits<int64_t>::max();
    int64_t maxY = std::numeric_limits<int64_t>::min();
    for (int i = 0; i < count; ++i) {
        Point p = points[i];
        Point q = points[(i + 1) % count];
        minY = std::min<int64_t>(minY, p.y);
        maxY = std::max<int64_t>(maxY, p.y);
        if (p.y == q.y) continue;
        if (p.y > q.y) std::swap(p, q);
        const int64_t dx = int64_t(q.x) - p.x, dy = int64_t(q.y) - p.y;
        const int64_t d = 2 * dy;
        const int64_t stepQuotient = int64_t(FloorDiv(2 * Int128(dx), d));
        edges.push_back({p.x, p.y, q.y, dx, d, 0, 0, stepQuotient, 2 * dx - stepQuotient * d});
    }
    const int64_t firstRow = std::max(minY, -kRowWindow);
    const int64_t endRow = std::min(maxY, kRowWindow);
    // Edges in the order their first row is reached.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y1 < b.y1; });
    std::vector<Edge> active;
    size_t nextEdge = 0;
    std::vector<int64_t> switches;
    std::vector<Span> row;
    for (int64_t y = firstRow; y < endRow; ++y) {
        if (std::any_of(active.begin(), active.end(), [y](const Edge& e) { return e.y2 <= y; })) {
            std::erase_if(active, [y](const Edge& e) { return e.y2 <= y; });
        }
        for (Edge& e : active) {
            e.quotient += e.stepQuotient;
            e.remainder += e.stepRemainder;
            if (e.remainder >= e.d) {
                e.remainder -= e.d;
                ++e.quotient;
            }
        }
        for (; nextEdge < edges.size() && edges[nextEdge].y1 <= y; ++nextEdge) {
            Edge e = edges[nextEdge];
            if (e.y2 <= y) continue;
            const Int128 n = Int128(e.dx) * (2 * Int128(y - e.y1) + 1) - e.d / 2;
            e.quotient = int64_t(FloorDiv(n, e.d));
            e.remainder = int64_t(n - Int128(e.quotient) * e.d);
            active.push_back(e);
        }
        switches.clear();
        for (const Edge& e : active) switches.push_back(e.x1 + e.quotient + (e.remainder > 0 ? 1 : 0));
        std::sort(switches.begin(), switches.end());
        // Sorted pairs are already in order; only empty runs drop and touching ones join.
        row.clear();
        for (size_t i = 0; i + 1 < switches.size(); i += 2) {
            const Span run{Saturate(switches[i]), Saturate(switches[i + 1])};
            if (run.left >= run.right) continue;
            if (!row.empty() && row.back().right >= run.left) {
                row.back().right = run.right;
            } else {
                row.push_back(run);
            }
        }
        builder.AddRow(int32_t(y), row.data(), row.size());
    }
    return builder.Finish();
}

size_t Region::BandOf(int32_t y) const {
    const auto it = std::upper_bound(bands.begin(), bands.end(), y,
                                     [](int32_t row, const Band& band) { return row < band.bottom; });
    return size_t(it - bands.begin());
}

bool Region::Contains(Point p) const {
    const size_t b = BandOf(p.y);
    if (b == bands.size() || bands[b].top > p.y) return false;
    const Span* first = spans.data() + bands[b].first;
    const Span* last = first + bands[b].count;
    const Span* it = std::upper_bound(first, last, p.x, [](int32_t x, const Span& s) { return x < s.right; });
    return it != last && it->left <= p.x;
}

Rect Region::Box() const { return box; }

void Region::Offset(int32_t dx, int32_t dy) {
    if (bands.empty()) return;
    for (Band& band : bands) {
        band.top = Saturate(int64_t(band.top) + dy);
        band.bottom = Saturate(int64_t(band.bottom) + dy);
    }
    for (Span& s : spans) s = {Saturate(int64_t(s.left) + dx), Saturate(int64_t(s.right) + dx)};
    box = Rect{Saturate(int64_t(box.left) + dx), Saturate(int64_t(box.top) + dy),
               Saturate(int64_t(box.right) + dx), Saturate(int64_t(box.bottom) + dy)};
}

std::vector<Span> Region::RowSpans(int32_t y) const {
    const size_t b = BandOf(y);
    if (b == bands.size() || bands[b].top > y) return {};
    const Span* first = spans.data() + bands[b].first;
    return std::vector<Span>(first, first + bands[b].count);
}
