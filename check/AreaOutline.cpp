/*
 * Turns an area's coordinate text into numbers and then into a pixel region, or into the reason
 * why there is none. OutlineOf drives it: it has the text split and parsed, makes sure there are
 * enough numbers for the shape, and hands the outline to one function per shape, which fills in
 * box and region. Those functions index the numbers without checking, so the count must be tested
 * first. Geometry is judged on the 64-bit values; they are narrowed to 32 bits only when the
 * region is built.
 */
#include "check/AreaOutline.h"
#include "platform/TextCatalog.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

namespace {

// Polygons with more points than this are not searched for crossing edges: the search costs the
// square of the points, and outlines that large come from tracing tools, not from hands.
constexpr size_t kMaxPointsForCrossingTest = 4000;

bool IsSeparator(char c)
{
    return c == ',' || c == ' ' || c == ';' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Saturates instead of wrapping: 5000000000 becomes 2147483647, so a far-off coordinate stays on
// its own side of the picture.
int32_t To32(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

struct P64 {
    int64_t x, y;
    bool operator==(const P64&) const = default;
};

// Coordinates read from a page reach 2^40, so the products of their differences need more than
// 64 bits.
__extension__ typedef __int128 Wide;

// Sign of the turn a -> b -> c.
int Orientation(P64 a, P64 b, P64 c)
{
    // The cast must stand on a factor, not on the product: a cast around the whole product would
    // come after a 64-bit multiplication had already overflowed.
    const Wide turn = static_cast<Wide>(b.x - a.x) * (c.y - a.y) - static_cast<Wide>(b.y - a.y) * (c.x - a.x);
    return turn > 0 ? 1 : (turn < 0 ? -1 : 0);
}

// Two edges cross where each one's ends lie strictly on both sides of the other.
bool Cross(P64 a, P64 b, P64 c, P64 d)
{
    // A zero turn makes the product 0, so edges that only touch, share a point or overlap along a
    // line do not count as crossing.
    const int o1 = Orientation(a, b, c), o2 = Orientation(a, b, d);
    const int o3 = Orientation(c, d, a), o4 = Orientation(c, d, b);
    return o1 * o2 < 0 && o3 * o4 < 0;
}

// The 1-based numbers of the first two edges that cross, or none.
std::optional<std::pair<size_t, size_t>> CrossingEdges(const std::vector<P64>& points)
{
    const size_t n = points.size();
    // A triangle has only adjacent edges, which cannot cross.
    if (n < 4 || n > kMaxPointsForCrossingTest)
        return std::nullopt;
    for (size_t i = 0; i < n; ++i) {
        const P64 a = points[i], b = points[(i + 1) % n];
        // Edge j starts two after i because neighbours share a point. For 0,0 10,10 10,0 0,10 the
        // pair i = 0, j = 2 crosses, reported as edges 1 and 3.
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;  // the last edge meets the first at the first point
            if (Cross(a, b, points[j], points[(j + 1) % n]))
                return std::make_pair(i + 1, j + 1);
        }
    }
    return std::nullopt;
}

// Drops the region along with setting the status, so region holds a value only for a usable
// outline. A box that was already filled in stays.
void Degenerate(AreaOutline& outline, std::string problem)
{
    outline.status = AreaOutline::Status::Degenerate;
    outline.problem = std::move(problem);
    outline.region.reset();
}

void RectOutline(AreaOutline& outline)
{
    const std::vector<int64_t>& v = outline.numbers;
    // The corners may come in any order: 50,60,10,20 gives left 10, top 20, right 50, bottom 60.
    // Numbers after the fourth are ignored.
    outline.box = {std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]), std::max(v[1], v[3])};
    if (v[0] == v[2])
        return Degenerate(outline, Translated("AreaOutline", "zero width"));
    if (v[1] == v[3])
        return Degenerate(outline, Translated("AreaOutline", "zero height"));
    outline.region = Region::FromRect(Rect{To32(v[0]), To32(v[1]), To32(v[2]), To32(v[3])});
}

void CircleOutline(AreaOutline& outline)
{
    const int64_t x = outline.numbers[0], y = outline.numbers[1], r = outline.numbers[2];
    if (r <= 0)
        return Degenerate(outline, FillIn(Translated("AreaOutline", "radius %1"), {std::to_string(r)}));
    // Parsed values stay near 10^13 at most, so these sums cannot overflow 64 bits.
    outline.box = {x - r, y - r, x + r, y + r};
    outline.region = Region::FromEllipse(Rect{To32(x - r), To32(y - r), To32(x + r), To32(y + r)});
}

void PolygonOutline(AreaOutline& outline)
{
    std::vector<P64> points;
    // Points are taken in pairs; an odd last number has no partner and is left out.
    for (size_t i = 0; i + 1 < outline.numbers.size(); i += 2) {
        const P64 p{outline.numbers[i], outline.numbers[i + 1]};
        // Repeated neighbours would make edges of no length. The edge numbers in a crossing
        // message therefore count the edges left after this clean-up, not the pairs as written.
        if (points.empty() || !(points.back() == p))
            points.push_back(p);
    }
    // The polygon closes by itself, so a last point repeating the first is dropped: 0,0 10,0 10,10
    // 0,0 keeps three points.
    while (points.size() > 1 && points.front() == points.back())
        points.pop_back();
    std::set<std::pair<int64_t, int64_t>> distinct;
    for (const P64& p : points)
        distinct.insert({p.x, p.y});
    // Points can still repeat when they are not neighbours, as in A, B, A, B, so the size of the
    // list alone proves nothing.
    if (distinct.size() < 3)
        return Degenerate(outline, Translated("AreaOutline", "fewer than 3 distinct points"));
    outline.box = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (const P64& p : points) {
        outline.box.left = std::min(outline.box.left, p.x);
        outline.box.right = std::max(outline.box.right, p.x);
        outline.box.top = std::min(outline.box.top, p.y);
        outline.box.bottom = std::max(outline.box.bottom, p.y);
    }
    bool onOneLine = true;
    // The first two points differ, since repeated neighbours are gone, and so they define a line
    // to test the others against. If they were equal, every turn would be 0 and any polygon would
    // look flat.
    for (size_t i = 2; i < points.size() && onOneLine; ++i)
        onOneLine = Orientation(points[0], points[1], points[i]) == 0;
    if (onOneLine)
        return Degenerate(outline, Translated("AreaOutline", "all points on one line"));
    if (const auto crossing = CrossingEdges(points))
        return Degenerate(outline,
                          FillIn(Translated("AreaOutline", "polygon crosses itself (edges %1 and %2)"),
                                 {std::to_string(crossing->first), std::to_string(crossing->second)}));
    std::vector<Point> points32;
    for (const P64& p : points)
        points32.push_back(Point{To32(p.x), To32(p.y)});
    outline.region = Region::FromPolygon(points32.data(), static_cast<int>(points32.size()));
}

}  // namespace

// Splits at runs of separators, so "10,,20" gives two values and no empty one. A value that starts
// as a number keeps its leading part: "-12.5" adds -12 and clears integers. One without digits,
// such as "abc" or a lone "+", clears integers and adds nothing, which moves the later values up
// one place.
std::vector<int64_t> ReadCoordinateValues(std::string_view text, bool& integers)
{
    integers = true;
    std::vector<int64_t> values;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSeparator(text[i]))
            ++i;
        if (i >= text.size())
            break;
        size_t end = i;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        const std::string_view value = text.substr(i, end - i);
        i = end;
        size_t k = 0;
        const bool negative = value[0] == '-';
        if (value[0] == '-' || value[0] == '+')
            k = 1;
        const size_t digits = k;
        int64_t number = 0;
        while (k < value.size() && value[k] >= '0' && value[k] <= '9') {
            // Once the number has reached 2^40 further digits are passed over but still consumed,
            // so an overlong integer still counts as an integer, only with a smaller value.
            if (number < (int64_t{1} << 40))  // far beyond any picture; stops the sum from overflowing
                number = number * 10 + (value[k] - '0');
            ++k;
        }
        if (k == digits) {  // no digits at all: a value that is no number
            integers = false;
            continue;
        }
        if (k != value.size())
            integers = false;
        values.push_back(negative ? -number : number);
    }
    return values;
}

AreaOutline OutlineOf(const AreaFacts& area)
{
    AreaOutline outline;
    // A default area's coordinates are not even parsed, so integers stays true whatever they hold.
    if (area.shape == AreaShape::Default) {
        outline.status = AreaOutline::Status::NoGeometry;
        return outline;
    }
    outline.numbers = ReadCoordinateValues(area.coordsText, outline.integers);
    // Six numbers are the three points of the smallest polygon. Every shape other than circle and
    // poly is measured as a rect, as in the switch below.
    const size_t needed = area.shape == AreaShape::Circle ? 3 : area.shape == AreaShape::Poly ? 6 : 4;
    if (outline.numbers.size() < needed) {
        outline.status = AreaOutline::Status::TooFew;
        const std::string pattern =
            area.shape == AreaShape::Circle
                ? Translated("AreaOutline", "a circle needs %1 coordinates, it has %2")
            : area.shape == AreaShape::Poly
                ? Translated("AreaOutline", "a polygon needs %1 coordinates, it has %2")
                : Translated("AreaOutline", "a rect needs %1 coordinates, it has %2");
        outline.problem = FillIn(pattern, {std::to_string(needed), std::to_string(outline.numbers.size())});
        return outline;
    }
    // Status is still Usable from its initial value here; the shape functions change it only
    // through Degenerate.
    switch (area.shape) {
    case AreaShape::Circle: CircleOutline(outline); break;
    case AreaShape::Poly: PolygonOutline(outline); break;
    default: RectOutline(outline); break;
    }
    return outline;
}
