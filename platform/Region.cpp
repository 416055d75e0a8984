#include "platform/Region.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/SpanList.h"

namespace {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// Elliptic and polygonal regions are built row by row, so their rows are limited to a window
// far larger than any picture: a hostile file with coordinates near the 32-bit limits must
// not make one region take gigabytes. Rectangles cost one band whatever their size and are
// not limited.
constexpr int64_t kRowWindow = int64_t(1) << 19;

int32_t Saturate(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

UInt128 SquareRootFloor(UInt128 q) {
    UInt128 r = UInt128(std::sqrt(static_cast<long double>(q)));
    while (r > 0 && r * r > q) --r;
    while ((r + 1) * (r + 1) <= q) ++r;
    return r;
}

Int128 FloorDiv(Int128 n, Int128 d) {  // d > 0
    Int128 q = n / d;
    if (n % d != 0 && n < 0) --q;
    return q;
}

Int128 CeilDiv(Int128 n, Int128 d) { return -FloorDiv(-n, d); }

}  // namespace

// Appends rows in increasing order, folding a row into the band above it when that band ends
// just above and holds the same runs, so equal coverage always gives equal bands.
class RegionBuilder {
public:
    void AddRow(int32_t y, std::vector<Span> row) {
        AddRows(y, y + 1, std::move(row));
    }

    void AddRows(int32_t top, int32_t bottom, std::vector<Span> row) {
        spanlist::Normalize(row);
        if (row.empty() || bottom <= top) return;
        if (!region.bands.empty()) {
            Region::Band& last = region.bands.back();
            if (last.bottom == top && last.count == row.size() &&
                std::equal(row.begin(), row.end(), region.spans.begin() + last.first)) {
                last.bottom = bottom;
                return;
            }
        }
        region.bands.push_back({top, bottom, uint32_t(region.spans.size()), uint32_t(row.size())});
        region.spans.insert(region.spans.end(), row.begin(), row.end());
    }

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
    builder.AddRows(r.top, r.bottom, {{r.left, r.right}});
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
    // Largest |X| with X^2 <= a^2 (b^2 - y^2) / b^2, for 0 <= y <= b.
    const auto reachAt = [a, b](int64_t y) {
        const UInt128 q = UInt128(Int128(a) * a) * UInt128(Int128(b) * b - Int128(y) * y);
        return int64_t(SquareRootFloor(q) / UInt128(b));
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
        builder.AddRow(int32_t(y), {{Saturate(r.left + firstPixel), Saturate(r.left + lastPixel + 1)}});
    }
    return builder.Finish();
}

// Sampled at pixel centres (x + 0.5, y + 0.5) with the alternate rule. An edge crossing the
// row's sample line at xs switches every pixel from ceil(xs - 0.5) rightwards, so a row's runs
// lie between successive pairs of sorted switch points. Edges are taken with their endpoints in
// one order so that an edge walked back and forth yields the same switch point twice and
// cancels: a polygon folded onto a line covers nothing.
Region Region::FromPolygon(const Point* points, int count) {
    RegionBuilder builder;
    if (points == nullptr || count < 3) return builder.Finish();
    struct Edge {
        int64_t x1, y1, x2, y2;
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
        edges.push_back({p.x, p.y, q.x, q.y});
    }
    const int64_t firstRow = std::max(minY, -kRowWindow);
    const int64_t endRow = std::min(maxY, kRowWindow);
    std::vector<int64_t> switches;
    std::vector<Span> row;
    for (int64_t y = firstRow; y < endRow; ++y) {
        switches.clear();
        for (const Edge& e : edges) {
            if (y < e.y1 || y >= e.y2) continue;
            const Int128 dy = e.y2 - e.y1;
            const Int128 numerator = 2 * dy * e.x1 + Int128(e.x2 - e.x1) * (2 * (y - e.y1) + 1) - dy;
            switches.push_back(int64_t(CeilDiv(numerator, 2 * dy)));
        }
        std::sort(switches.begin(), switches.end());
        row.clear();
        for (size_t i = 0; i + 1 < switches.size(); i += 2) {
            row.push_back({Saturate(switches[i]), Saturate(switches[i + 1])});
        }
        builder.AddRow(int32_t(y), row);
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
