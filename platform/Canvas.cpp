#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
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
    }

    void Pixel(int32_t x, int32_t y)
    {
        bitmap.SetPixelAt(x, y, Mix(mode, value, bitmap.PixelAt(x, y)) & mask);
    }

    // Pixels [left, right) of row y, cut to the bitmap. From 8 bits up a pixel is whole bytes
    // and every mix mode is bitwise, so a run is mixed byte by byte with the value's bytes.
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
        uint8_t pattern[4];
        for (size_t i = 0; i < bytesPerPixel; ++i)
            pattern[i] = uint8_t(value >> (8 * i));
        uint8_t* const begin = bitmap.Row(y) + size_t(from) * bytesPerPixel;
        uint8_t* const end = bitmap.Row(y) + size_t(to) * bytesPerPixel;
        // The mode is chosen once per run, not once per byte.
        const auto mixAll = [&](auto mix) {
            size_t i = 0;
            for (uint8_t* p = begin; p < end; ++p) {
                *p = uint8_t(mix(pattern[i], *p));
                if (++i == bytesPerPixel)
                    i = 0;
            }
        };
        switch (mode) {
        case MixMode::CopyPen: mixAll([](uint8_t c, uint8_t) { return c; }); break;
        case MixMode::NotXorPen: mixAll([](uint8_t c, uint8_t d) { return ~(c ^ d); }); break;
        case MixMode::XorPen: mixAll([](uint8_t c, uint8_t d) { return c ^ d; }); break;
        case MixMode::Not: mixAll([](uint8_t, uint8_t d) { return ~d; }); break;
        }
    }

    Bitmap& Target() { return bitmap; }

private:
    Bitmap& bitmap;
    uint32_t value;
    MixMode mode;
    uint32_t mask;
};

// Rows of the region that meet the bitmap.
template <typename Visit>
void ForEachVisibleRow(const Region& region, const Bitmap& bitmap, Visit&& visit)
{
    region.ForEachRow(0, bitmap.Height(), std::forward<Visit>(visit));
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

void Canvas::FillRegion(const Region& region, Rgb colour, MixMode mode)
{
    PixelWriter writer(*bitmap, colour, mode);
    ForEachVisibleRow(region, *bitmap, [&](int32_t y, const Span* spans, size_t count) {
        for (size_t i = 0; i < count; ++i)
            writer.Run(y, spans[i].left, spans[i].right);
    });
}

void Canvas::InvertRegion(const Region& region)
{
    FillRegion(region, Rgb{}, MixMode::Not);
}

void Canvas::FillRect(const Rect& rect, Rgb colour, MixMode mode)
{
    FillRegion(Region::FromRect(rect), colour, mode);
}

void Canvas::HatchRegion(const Region& region, HatchStyle, Rgb colour, MixMode mode)
{
    PixelWriter writer(*bitmap, colour, mode);
    ForEachVisibleRow(region, *bitmap, [&](int32_t y, const Span* spans, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const int32_t from = std::max<int32_t>(spans[i].left, 0);
            const int32_t to = std::min<int32_t>(spans[i].right, bitmap->Width());
            // The two diagonals meet a row at columns y and 7 - y modulo 8.
            for (int32_t column : {y & 7, 7 - (y & 7)}) {
                for (int32_t x = from + ((column - from) & 7); x < to; x += 8)
                    writer.Pixel(x, y);
            }
        }
    });
}

constexpr int32_t kRowsAhead = 4;

void Canvas::FrameRegion(const Region& shape, Rgb colour, int32_t width, int32_t height, MixMode mode)
{
    PixelWriter writer(*bitmap, colour, mode);
    const int64_t w = std::max(width, 0), h = std::max(height, 0);
    const int32_t right = bitmap->Width();
    const int64_t bottom = bitmap->Height();
    // The frame inside the bitmap depends on the bitmap's own rows and on the rows h above
    // and below them, whatever the brush: only those are worked out (the brush height comes
    // from the settings and may be anything), as runs, once; a thin brush's three windows
    // overlap and are taken as one.
    // A shape held as runs (a rectangle) is used as it is.
    const bool asIs = shape.HeldAsRuns();
    const bool oneWindow = !asIs && h <= bottom;
    const bool threeWindows = !asIs && !oneWindow;
    const Region all = oneWindow ? shape.RowsBetween(-h, bottom + h) : Region();
    const Region rows = threeWindows ? shape.RowsBetween(0, bottom) : Region();
    const Region above = threeWindows ? shape.RowsBetween(-h, bottom - h) : Region();
    const Region below = threeWindows ? shape.RowsBetween(h, bottom + h) : Region();
    const Region& own = asIs ? shape : oneWindow ? all : rows;
    const Region& upper = asIs ? shape : oneWindow ? all : above;
    const Region& lower = asIs ? shape : oneWindow ? all : below;
    // Kept from row to row and from call to call (regions and surfaces belong to the one
    // user-interface thread, each thread has its own): nothing is allocated once they have grown.
    thread_local std::vector<Span> hole, narrowed, frame;
    const Span whole{0, right};
    ForEachVisibleRow(own, *bitmap, [&](int32_t y, const Span* spans, size_t count) {
        // A pixel stays inside the frame's hole when the pixels w to each side and h above and
        // below belong to the region too; only x in [0, right) matters.
        const std::span<const Span> row(spans, count);
        // An outline touches a few bytes of each of many rows: ask for the rows a little ahead
        // (a band's rows share their runs) so that the picture's memory is there when needed.
        if (y + kRowsAhead < bottom && count > 0) {
            const size_t bytesPerPixel = size_t(std::max(bitmap->Depth() / 8, 1));
            const uint8_t* ahead = bitmap->Row(y + kRowsAhead);
            __builtin_prefetch(ahead + size_t(std::clamp(spans[0].left, 0, right)) * bytesPerPixel, 1);
            __builtin_prefetch(
                ahead + size_t(std::clamp(spans[count - 1].right - 1, 0, right)) * bytesPerPixel, 1);
        }
        spanlist::IntersectInto(row, -w, row, w, 0, right, hole);
        spanlist::IntersectInto(hole, 0, upper.RunsOfRow(int64_t(y) - h), 0, 0, right, narrowed);
        spanlist::IntersectInto(narrowed, 0, lower.RunsOfRow(int64_t(y) + h), 0, 0, right, hole);
        spanlist::IntersectInto(row, 0, std::span<const Span>(&whole, 1), 0, 0, right, narrowed);
        spanlist::SubtractInto(narrowed, hole, frame);
        for (const Span& s : frame)
            writer.Run(y, s.left, s.right);
    });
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
    FrameRegion(Region::FromEllipse(box), colour, thickness, thickness, mode);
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
