#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "platform/SpanList.h"

namespace {

uint32_t Mix(MixMode mode, uint32_t c, uint32_t d)
{
    switch (mode) {
    case MixMode::CopyPen: return c;
    case MixMode::NotXorPen: return ~(c ^ d);
    case MixMode::XorPen: return c ^ d;
    case MixMode::Not: return ~d;
    }
    return d;
}

// One colour value and one mix mode applied to pixels of the target, which must lie inside it.
class PixelWriter {
public:
    PixelWriter(Bitmap& target, Rgb colour, MixMode mixMode)
        : bitmap(target), value(target.ValueForColor(colour)), mode(mixMode), mask(target.ValueMask())
    {
        // The value's bytes repeated over 24 bytes (whole pixels at 8, 16, 24 and 32 bits), and
        // what NotXorPen and Not XOR each byte with.
        const size_t bytesPerPixel = size_t(std::max(target.Depth() / 8, 1));
        for (size_t i = 0; i < sizeof pattern_; ++i) {
            pattern_[i] = uint8_t(value >> (8 * (i % bytesPerPixel)));
            xorPattern_[i] = mode == MixMode::Not ? uint8_t(0xFF) : uint8_t(~pattern_[i]);
        }
        std::memcpy(patternWords_, pattern_, sizeof pattern_);
        std::memcpy(xorWords_, xorPattern_, sizeof xorPattern_);
    }

    void Pixel(int32_t x, int32_t y)
    {
        bitmap.SetPixelAt(x, y, Mix(mode, value, bitmap.PixelAt(x, y)) & mask);
    }

    // Pixels [left, right) of row y, cut to the bitmap. From 8 bits up a pixel is whole bytes
    // and every mix mode is bitwise, so a run is mixed with the value's bytes repeated.
    void Run(int32_t y, int64_t left, int64_t right)
    {
        if (y < 0 || y >= bitmap.Height())
            return;
        const int32_t from = int32_t(std::max<int64_t>(left, 0));
        const int32_t to = int32_t(std::min<int64_t>(right, bitmap.Width()));
        if (from >= to)
            return;
        if (bitmap.Depth() < 8) {
            // Single pixels up to the first whole byte and after the last; the whole bytes
            // between take the value repeated across the byte.
            const int32_t perByte = 8 / bitmap.Depth();
            int32_t x = from;
            for (; x < to && x % perByte != 0; ++x)
                Pixel(x, y);
            const int32_t wholeEnd = x + (to - x) / perByte * perByte;
            uint8_t repeated = 0;
            for (int i = 0; i < perByte; ++i)
                repeated = uint8_t(repeated << bitmap.Depth() | value);
            for (uint8_t* p = bitmap.Row(y) + x / perByte; x < wholeEnd; x += perByte, ++p) {
                *p = uint8_t(Mix(mode, repeated, *p));
            }
            for (; x < to; ++x)
                Pixel(x, y);
            return;
        }
        const size_t bytesPerPixel = size_t(bitmap.Depth() / 8);
        uint8_t* p = bitmap.Row(y) + size_t(from) * bytesPerPixel;
        uint8_t* const end = bitmap.Row(y) + size_t(to) * bytesPerPixel;
        // Every mode but CopyPen is d XOR a constant: NotXorPen XORs with NOT c, XorPen with c,
        // Not with all ones. 24 bytes hold whole pixels of every depth from 8 bits up, so the
        // run goes 24 bytes at a time through three 64-bit words, the rest byte by byte.
        const bool copy = mode == MixMode::CopyPen;
        const uint8_t* const bytes = copy ? pattern_ : mode == MixMode::XorPen ? pattern_ : xorPattern_;
        const uint64_t* const words = copy                      ? patternWords_
                                      : mode == MixMode::XorPen ? patternWords_
                                                                : xorWords_;
        for (; end - p >= 24; p += 24) {
            for (int i = 0; i < 3; ++i) {
                uint64_t word = words[i];
                if (!copy) {
                    uint64_t d;
                    std::memcpy(&d, p + 8 * i, 8);
                    word ^= d;
                }
                std::memcpy(p + 8 * i, &word, 8);
            }
        }
        for (size_t i = 0; p < end; ++p, ++i)
            *p = copy ? bytes[i] : uint8_t(*p ^ bytes[i]);
    }

    Bitmap& Target() { return bitmap; }

private:
    Bitmap& bitmap;
    uint32_t value;
    MixMode mode;
    uint32_t mask;
    uint8_t pattern_[24], xorPattern_[24];
    uint64_t patternWords_[3], xorWords_[3];
};

// Rows of the region that meet the bitmap, the region read with origin on the bitmap's top-left
// pixel: visit(y, spans, count) with y the bitmap's row and the spans in region coordinates.
template <typename Visit>
void ForEachVisibleRow(const Region& region, const Bitmap& bitmap, Point origin, Visit&& visit)
{
    region.ForEachRow(origin.y, int64_t{origin.y} + bitmap.Height(),
                      [&](int32_t y, const Span* spans, size_t count) { visit(y - origin.y, spans, count); });
}

// The single-pixel line: one pixel per step along the major axis, the minor coordinate the
// nearest lattice row (halves rounded away from the start), the end point left out. Only
// the steps whose major coordinate falls inside the bitmap are visited.
void ThinLine(PixelWriter& writer, Point from, Point to)
{
    const int64_t dx = int64_t(to.x) - from.x;
    const int64_t dy = int64_t(to.y) - from.y;
    const int64_t adx = dx < 0 ? -dx : dx;
    const int64_t ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const int64_t steps = xMajor ? adx : ady;
    if (steps == 0)
        return;
    const int64_t major0 = xMajor ? from.x : from.y;
    const int64_t minor0 = xMajor ? from.y : from.x;
    const int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int64_t minorDelta = xMajor ? ady : adx;
    const int64_t majorLimit = xMajor ? writer.Target().Width() : writer.Target().Height();
    // Steps i with 0 <= major0 + majorSign * i < majorLimit.
    int64_t first = majorSign > 0 ? -major0 : major0 - (majorLimit - 1);
    int64_t last = majorSign > 0 ? majorLimit - 1 - major0 : major0;
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, steps - 1);
    __extension__ typedef __int128 Int128;
    for (int64_t i = first; i <= last; ++i) {
        const int64_t major = major0 + majorSign * i;
        const int64_t minor =
            minor0 + minorSign * int64_t((Int128(2) * i * minorDelta + steps) / (Int128(2) * steps));
        const int64_t x = xMajor ? major : minor;
        const int64_t y = xMajor ? minor : major;
        if (x >= 0 && y >= 0 && x < writer.Target().Width() && y < writer.Target().Height()) {
            writer.Pixel(int32_t(x), int32_t(y));
        }
    }
}

// A pen wider than one pixel covers the lattice points (shifted by half a pixel for an even
// width, so that the width comes out whole) lying less than half the width from the segment
// and not before its start nor at or after its end: the thin line's end rule, widened.
void WideLine(PixelWriter& writer, Point from, Point to, int32_t penWidth)
{
    using Real = long double;
    const Real ax = from.x, ay = from.y;
    const Real dx = Real(to.x) - from.x, dy = Real(to.y) - from.y;
    const Real lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0)
        return;
    const Real length = std::sqrt(lengthSquared);
    const Real halfWidth = Real(penWidth) / 2;
    const Real shift = penWidth % 2 == 0 ? Real(0.5) : Real(0);
    const Bitmap& target = writer.Target();
    const Real reach = halfWidth + 1;
    const Real top = std::max<Real>(std::min(ay, ay + dy) - reach, 0);
    const Real bottom = std::min<Real>(std::max(ay, ay + dy) + reach, Real(target.Height() - 1));
    for (int64_t y = int64_t(std::floor(top)); y <= int64_t(std::ceil(bottom)); ++y) {
        if (y < 0 || y >= target.Height())
            continue;
        const Real py = Real(y) + shift - ay;
        // Along the segment: 0 <= (px * dx + py * dy) < lengthSquared; across it:
        // |px * dy - py * dx| < halfWidth * length. Each bounds px to an interval.
        Real lo = -std::numeric_limits<Real>::infinity(), hi = std::numeric_limits<Real>::infinity();
        const auto bound = [&](Real coefficient, Real offset, Real low, Real high) {
            if (coefficient == 0) {
                if (offset < low || offset >= high)
                    hi = lo - 1;
                return;
            }
            Real a = (low - offset) / coefficient, b = (high - offset) / coefficient;
            if (a > b)
                std::swap(a, b);
            lo = std::max(lo, a);
            hi = std::min(hi, b);
        };
        bound(dx, py * dy, 0, lengthSquared);
        bound(dy, -py * dx, -halfWidth * length, halfWidth * length);
        if (!(lo <= hi))
            continue;
        const int64_t x0 = std::max<int64_t>(int64_t(std::max<Real>(std::floor(lo + ax - shift) - 1, -1)), 0);
        const int64_t x1 =
            std::min<int64_t>(int64_t(std::min<Real>(std::ceil(hi + ax - shift) + 1, Real(target.Width()))),
                              target.Width() - 1);
        for (int64_t x = x0; x <= x1; ++x) {
            const Real px = Real(x) + shift - ax;
            const Real along = px * dx + py * dy;
            const Real across = px * dy - py * dx;
            if (along >= 0 && along < lengthSquared && std::fabs(across) < halfWidth * length) {
                writer.Pixel(int32_t(x), int32_t(y));
            }
        }
    }
}

}  // namespace

namespace {

void FillRows(PixelWriter& writer, const Region& region, Point origin)
{
    ForEachVisibleRow(region, writer.Target(), origin, [&](int32_t y, const Span* spans, size_t count) {
        for (size_t i = 0; i < count; ++i)
            writer.Run(y, int64_t{spans[i].left} - origin.x, int64_t{spans[i].right} - origin.x);
    });
}

// The frame's pixels of one row, in region coordinates: those of row (cut to the columns
// [left, right) the bitmap shows) that do not stay in the hole, where the pixels w to each side
// and the ones in upper (the row h above) and lower (h below) belong to the region too.
class FrameRowMaker {
public:
    FrameRowMaker(int64_t w, int32_t left, int32_t right) : w_(w), left_(left), right_(right) {}

    std::span<const Span> Frame(std::span<const Span> row, std::span<const Span> upper,
                                std::span<const Span> lower)
    {
        if (row.size() == 1 && upper.size() <= 1 && lower.size() <= 1)
            return FrameOfOneRun(row[0], upper, lower);
        const Span whole{left_, right_};
        spanlist::IntersectInto(row, -w_, row, w_, left_, right_, hole_);
        spanlist::IntersectInto(hole_, 0, upper, 0, left_, right_, narrowed_);
        spanlist::IntersectInto(narrowed_, 0, lower, 0, left_, right_, hole_);
        spanlist::IntersectInto(row, 0, std::span<const Span>(&whole, 1), 0, left_, right_, narrowed_);
        spanlist::SubtractInto(narrowed_, hole_, frame_);
        return frame_;
    }

private:
    // The common row of a rectangle, an ellipse or a convex polygon: one run, with at most one
    // above and one below; the hole is one run and the frame at most two.
    std::span<const Span> FrameOfOneRun(Span run, std::span<const Span> upper, std::span<const Span> lower)
    {
        const int64_t from = std::max<int64_t>(run.left, left_), to = std::min<int64_t>(run.right, right_);
        int count = 0;
        if (from < to) {
            int64_t holeFrom = std::max<int64_t>(int64_t{run.left} + w_, from);
            int64_t holeTo = std::min<int64_t>(int64_t{run.right} - w_, to);
            for (const std::span<const Span>& next : {upper, lower}) {
                if (next.empty()) {
                    holeTo = holeFrom;
                } else {
                    holeFrom = std::max<int64_t>(holeFrom, next[0].left);
                    holeTo = std::min<int64_t>(holeTo, next[0].right);
                }
            }
            if (holeFrom >= holeTo) {
                pair_[count++] = Span{int32_t(from), int32_t(to)};
            } else {
                if (from < holeFrom)
                    pair_[count++] = Span{int32_t(from), int32_t(holeFrom)};
                if (holeTo < to)
                    pair_[count++] = Span{int32_t(holeTo), int32_t(to)};
            }
        }
        return std::span<const Span>(pair_, size_t(count));
    }

    int64_t w_;
    int32_t left_, right_;
    Span pair_[2];
    // Kept from row to row and from call to call (regions and surfaces belong to the one
    // user-interface thread, each thread has its own): nothing is allocated once they have grown.
    static thread_local std::vector<Span> hole_, narrowed_, frame_;
};

thread_local std::vector<Span> FrameRowMaker::hole_, FrameRowMaker::narrowed_, FrameRowMaker::frame_;

// An outline touches a few bytes of each of many rows: the row a little ahead is asked for
// (a band's rows share their runs) so that the picture's memory is there when needed.
constexpr int32_t kRowsAhead = 4;

void FetchAhead(const Bitmap& bitmap, int32_t y, int64_t left, int64_t right)
{
    if (y + kRowsAhead >= bitmap.Height())
        return;
    const size_t bytesPerPixel = size_t(std::max(bitmap.Depth() / 8, 1));
    const uint8_t* ahead = bitmap.Row(y + kRowsAhead);
    __builtin_prefetch(ahead + size_t(std::clamp<int64_t>(left, 0, bitmap.Width())) * bytesPerPixel, 1);
    __builtin_prefetch(ahead + size_t(std::clamp<int64_t>(right - 1, 0, bitmap.Width())) * bytesPerPixel, 1);
}

// Brushes up to this height are framed in one pass over the shape's rows, which keeps the last
// 2h + 1 of them; a taller one (the setting may hold any number) looks at three windows of rows.
constexpr int64_t kOnePassHeight = 32;

// The one pass: the shape's rows from h above the bitmap to h below it come in order; a row is
// framed once the row h below it has come or cannot come any more, while the row h above it is
// still kept.
void FrameInOnePass(PixelWriter& writer, const Region& shape, Point origin, int64_t w, int64_t h)
{
    const Bitmap& bitmap = writer.Target();
    const int64_t firstRow = origin.y, endRow = int64_t{origin.y} + bitmap.Height();
    FrameRowMaker maker(w, origin.x,
                        int32_t(std::min<int64_t>(int64_t{origin.x} + bitmap.Width(), INT32_MAX)));
    struct KeptRow {
        int64_t y = INT64_MIN;
        std::vector<Span> spans;
    };
    // Row y is kept in slot y mod a power of two of at least 2h + 1 slots.
    thread_local std::vector<KeptRow> kept;
    uint64_t slots = 1;
    while (slots < uint64_t(2 * h + 1))
        slots *= 2;
    if (kept.size() < slots)
        kept.resize(slots);
    for (uint64_t i = 0; i < slots; ++i)
        kept[i].y = INT64_MIN;
    const auto slotOf = [&](int64_t y) -> KeptRow& { return kept[uint64_t(y) & (slots - 1)]; };
    const auto runsOf = [&](int64_t y) {
        const KeptRow& row = slotOf(y);
        return row.y == y ? std::span<const Span>(row.spans) : std::span<const Span>();
    };
    int64_t nextToFrame = firstRow;
    int64_t lastKept = INT64_MIN;
    // Frames the kept rows from nextToFrame up to and including row last. A row still waiting
    // lies at most h above the last one kept: the one after it would have framed it.
    const auto frameUpTo = [&](int64_t last) {
        if (lastKept == INT64_MIN)
            return;  // no row kept yet: nothing to frame, and lastKept - h would overflow
        last = std::min({last, lastKept, endRow - 1});
        for (int64_t y = std::max(nextToFrame, lastKept - h); y <= last; ++y) {
            const std::span<const Span> row = runsOf(y);
            if (row.empty())
                continue;
            const int32_t at = int32_t(y - origin.y);
            FetchAhead(bitmap, at, int64_t{row.front().left} - origin.x,
                       int64_t{row.back().right} - origin.x);
            for (const Span& s : maker.Frame(row, runsOf(y - h), runsOf(y + h)))
                writer.Run(at, int64_t{s.left} - origin.x, int64_t{s.right} - origin.x);
        }
        nextToFrame = std::max(nextToFrame, last + 1);
    };
    shape.ForEachRow(firstRow - h, endRow + h, [&](int32_t y, const Span* spans, size_t count) {
        frameUpTo(int64_t{y} - h - 1);
        KeptRow& row = slotOf(y);
        row.y = y;
        row.spans.assign(spans, spans + count);
        lastKept = y;
    });
    frameUpTo(lastKept);
}

// A shape held as runs (a rectangle, above all) is read in place: its rows and the rows h above
// and below come from cursors walking its bands, and a row whose three rows are those of the row
// before it (all the rows of a rectangle's sides) takes that row's frame.
void FrameHeldAsRuns(PixelWriter& writer, const Region& shape, Point origin, int64_t w, int64_t h)
{
    const Bitmap& bitmap = writer.Target();
    FrameRowMaker maker(w, origin.x,
                        int32_t(std::min<int64_t>(int64_t{origin.x} + bitmap.Width(), INT32_MAX)));
    Region::RowCursor upper(shape), lower(shape);
    const Span* lastRow = nullptr;
    const Span *lastUpper = nullptr, *lastLower = nullptr;
    size_t lastUpperCount = 0, lastLowerCount = 0;
    std::span<const Span> frame;  // the maker's, until it makes the next one
    ForEachVisibleRow(shape, bitmap, origin, [&](int32_t y, const Span* spans, size_t count) {
        const int64_t at = int64_t{y} + origin.y;
        const std::span<const Span> above = upper.RunsOf(at - h), below = lower.RunsOf(at + h);
        if (spans != lastRow || above.data() != lastUpper || above.size() != lastUpperCount ||
            below.data() != lastLower || below.size() != lastLowerCount) {
            frame = maker.Frame(std::span<const Span>(spans, count), above, below);
            lastRow = spans;
            lastUpper = above.data();
            lastUpperCount = above.size();
            lastLower = below.data();
            lastLowerCount = below.size();
        }
        if (!frame.empty())
            FetchAhead(bitmap, y, int64_t{frame.front().left} - origin.x,
                       int64_t{frame.back().right} - origin.x);
        for (const Span& s : frame)
            writer.Run(y, int64_t{s.left} - origin.x, int64_t{s.right} - origin.x);
    });
}

// A brush taller than the one pass keeps: the bitmap's rows, and the rows h above and below
// them, each worked out once as runs.
void FrameInThreeWindows(PixelWriter& writer, const Region& shape, Point origin, int64_t w, int64_t h)
{
    const Bitmap& bitmap = writer.Target();
    const int64_t firstRow = origin.y, endRow = int64_t{origin.y} + bitmap.Height();
    const Region upper = shape.RowsBetween(firstRow - h, endRow - h);
    const Region lower = shape.RowsBetween(firstRow + h, endRow + h);
    FrameRowMaker maker(w, origin.x,
                        int32_t(std::min<int64_t>(int64_t{origin.x} + bitmap.Width(), INT32_MAX)));
    Region::RowCursor above(upper), below(lower);
    ForEachVisibleRow(shape, bitmap, origin, [&](int32_t y, const Span* spans, size_t count) {
        const int64_t at = int64_t{y} + origin.y;
        for (const Span& s :
             maker.Frame(std::span<const Span>(spans, count), above.RunsOf(at - h), below.RunsOf(at + h)))
            writer.Run(y, int64_t{s.left} - origin.x, int64_t{s.right} - origin.x);
    });
}

void FrameRows(PixelWriter& writer, const Region& shape, Point origin, int32_t width, int32_t height)
{
    const int64_t w = std::max(width, 0), h = std::max(height, 0);
    if (shape.HeldAsRuns())
        FrameHeldAsRuns(writer, shape, origin, w, h);
    else if (h <= kOnePassHeight)
        FrameInOnePass(writer, shape, origin, w, h);
    else
        FrameInThreeWindows(writer, shape, origin, w, h);
}

}  // namespace

void Canvas::FillRegion(const Region& region, Rgb colour, MixMode mode)
{
    PixelWriter writer(*bitmap, colour, mode);
    FillRows(writer, region, origin);
}

void Canvas::InvertRegion(const Region& region)
{
    FillRegion(region, Rgb{}, MixMode::Not);
}

void Canvas::FillRect(const Rect& rect, Rgb colour, MixMode mode)
{
    PixelWriter writer(*bitmap, colour, mode);
    FillRows(writer, Region::FromRect(rect), Point{});
}

void Canvas::HatchRegion(const Region& region, HatchStyle, Rgb colour, MixMode mode, int32_t scale)
{
    const int32_t s = std::max(scale, 1);
    PixelWriter writer(*bitmap, colour, mode);
    ForEachVisibleRow(region, *bitmap, origin, [&](int32_t y, const Span* spans, size_t count) {
        // In cells of s x s pixels, the two diagonals meet a row of cells at cell columns Y and
        // 7 - Y modulo 8.
        const int32_t cellRow = (y / s) & 7;
        for (size_t i = 0; i < count; ++i) {
            const int32_t from = int32_t(std::max<int64_t>(int64_t{spans[i].left} - origin.x, 0));
            const int32_t to =
                int32_t(std::min<int64_t>(int64_t{spans[i].right} - origin.x, bitmap->Width()));
            if (from >= to)
                continue;
            const int32_t firstCell = from / s;
            for (int32_t column : {cellRow, 7 - cellRow}) {
                for (int32_t cell = firstCell + ((column - firstCell) & 7); int64_t{cell} * s < to;
                     cell += 8) {
                    const int32_t end = int32_t(std::min<int64_t>(int64_t{cell} * s + s, to));
                    for (int32_t x = std::max(cell * s, from); x < end; ++x)
                        writer.Pixel(x, y);
                }
            }
        }
    });
}

void Canvas::FrameRegion(const Region& shape, Rgb colour, int32_t width, int32_t height, MixMode mode)
{
    PixelWriter writer(*bitmap, colour, mode);
    FrameRows(writer, shape, origin, width, height);
}

void Canvas::Line(Point from, Point to, Rgb colour, int32_t penWidth, MixMode mode)
{
    PixelWriter writer(*bitmap, colour, mode);
    if (penWidth <= 1) {
        ThinLine(writer, from, to);
    } else {
        WideLine(writer, from, to, penWidth);
    }
}

void Canvas::EllipseOutline(const Rect& box, Rgb colour, int32_t penWidth, MixMode mode)
{
    const int32_t thickness = std::max(penWidth, 1);
    PixelWriter writer(*bitmap, colour, mode);
    FrameRows(writer, Region::FromEllipse(box), Point{}, thickness, thickness);
}

void Canvas::CopyFrom(const Bitmap& source, Point sourceOrigin, const Rect& destination)
{
    const Rect d = destination.Normalized();
    // Destination pixels that are in the target and whose source pixel is in the source.
    const int64_t offsetX = int64_t(sourceOrigin.x) - d.left, offsetY = int64_t(sourceOrigin.y) - d.top;
    const int64_t left = std::max<int64_t>({d.left, 0, -offsetX});
    const int64_t top = std::max<int64_t>({d.top, 0, -offsetY});
    const int64_t right = std::min<int64_t>({d.right, bitmap->Width(), source.Width() - offsetX});
    const int64_t bottom = std::min<int64_t>({d.bottom, bitmap->Height(), source.Height() - offsetY});
    if (left >= right || top >= bottom)
        return;

    const bool sameFormat = source.Depth() == bitmap->Depth() && source.Masks() == bitmap->Masks() &&
                            (!source.IsIndexed() || source.ColorTable() == bitmap->ColorTable());
    if (sameFormat && source.Depth() >= 8) {
        const size_t bytesPerPixel = size_t(source.Depth() / 8);
        for (int64_t y = top; y < bottom; ++y) {
            std::memcpy(bitmap->Row(int32_t(y)) + size_t(left) * bytesPerPixel,
                        source.Row(int32_t(y + offsetY)) + size_t(left + offsetX) * bytesPerPixel,
                        size_t(right - left) * bytesPerPixel);
        }
        return;
    }
    // Indexed sources map each index once; other sources convert pixel by pixel.
    std::vector<uint32_t> indexMap;
    if (source.IsIndexed()) {
        for (uint32_t i = 0; i < (uint32_t(1) << source.Depth()); ++i) {
            indexMap.push_back(sameFormat ? i : bitmap->ValueForColor(source.ColorOfValue(i)));
        }
    }
    for (int64_t y = top; y < bottom; ++y) {
        for (int64_t x = left; x < right; ++x) {
            const uint32_t v = source.PixelAt(int32_t(x + offsetX), int32_t(y + offsetY));
            bitmap->SetPixelAt(
                int32_t(x), int32_t(y),
                source.IsIndexed() ? indexMap[v] : bitmap->ValueForColor(source.ColorOfValue(v)));
        }
    }
}
