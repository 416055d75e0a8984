/*
 * Exercises drawing into bitmaps of several depths: frames, hatches, fills, inversions, lines,
 * ellipses and copies. A test builds a bitmap with NoisyBitmap or Filled, draws through a Canvas
 * that works on that bitmap, then compares single pixels, all bytes (Bytes) or the map of changed
 * pixels (Changed) with what is wanted. Much rests on NotXorPen being its own inverse: drawing the
 * same shape twice must give back the original bytes. The later tests stretch this to long runs,
 * moved origins and coordinates across the whole 32-bit range.
 */
#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <random>
#include <vector>

#include "PixelArt.h"

namespace {

constexpr Rgb kOverlay{125, 125, 125};

// A bitmap whose bytes, padding included, are all different from their neighbours, with a
// colour table of varied entries: a drawing that touches a wrong byte shows.
Bitmap NoisyBitmap(int depth, int32_t width = 37, int32_t height = 23)
{
    std::optional<Bitmap> bitmap = Bitmap::Create(width, height, depth);
    // The seed matters beyond repeatability: NotXorPen leaves a pixel alone when the pen's value
    // has every bit set. At depth 1 the table must therefore make entry 0 the one chosen for
    // kOverlay, or the tests that expect a change on this bitmap would see none.
    std::mt19937 random(uint32_t(depth) * 7919u);
    for (size_t i = 0; i < bitmap->SizeBytes(); ++i)
        bitmap->Bits()[i] = uint8_t(random());
    if (depth <= 8) {
        std::vector<RgbQuad> table(size_t(1) << depth);
        for (RgbQuad& e : table)
            e = {uint8_t(random()), uint8_t(random()), uint8_t(random()), 0};
        bitmap->SetColorTable(table);
    }
    return std::move(*bitmap);
}

// The fill goes through Canvas itself. Tests that want an indexed bitmap fill with black first and
// set the table afterwards, relying on every pixel then holding index 0.
Bitmap Filled(int depth, int32_t width, int32_t height, Rgb colour)
{
    std::optional<Bitmap> bitmap = Bitmap::Create(width, height, depth);
    Canvas(*bitmap).FillRect(bitmap->Bounds(), colour, MixMode::CopyPen);
    return std::move(*bitmap);
}

// Padding bytes are included, so a write past the end of a row shows up too. With two pointers the
// braces pick the vector's range constructor.
std::vector<uint8_t> Bytes(const Bitmap& b)
{
    return {b.Bits(), b.Bits() + b.SizeBytes()};
}

std::string Changed(const Bitmap& before, const Bitmap& after)
{
    return PixelArt(before.Width(), before.Height(),
                    [&](int x, int y) { return before.PixelAt(x, y) != after.PixelAt(x, y); });
}

using Drawing = std::function<void(Canvas&)>;

struct NamedDrawing {
    const char* name;
    Drawing draw;
};

// Concave at (20, 9), so rows just below that corner hold two runs, and (-5, 14) reaches past the
// left edge of the bitmap. The lambda keeps the point array local.
const Region kPolygon = [] {
    const Point pts[] = {{3, 2}, {30, 6}, {12, 20}, {20, 9}, {-5, 14}};
    return Region::FromPolygon(pts, 5);
}();

// Two triangles joined by an edge walked down and back up, which covers nothing: rows 7 to 14
// are empty between rows that are covered, and the lower lobe has two runs a row.
const Region kTwoLobes = [] {
    const Point pts[] = {{2, 1},   {30, 1},  {16, 7},  {16, 15}, {34, 21}, {20, 21},
                         {16, 16}, {12, 21}, {-2, 21}, {16, 15}, {16, 7}};
    return Region::FromPolygon(pts, 11);
}();

// Each entry must meet two conditions of the test below: it changes at least one byte at every
// depth, and running it again reverses it. A CopyPen drawing would break the second.
const std::vector<NamedDrawing>& Drawings()
{
    static const std::vector<NamedDrawing> drawings = {
        {"frame of a rectangle, 2 x 2",
         [](Canvas& c) {
             c.FrameRegion(Region::FromRect({4, 3, 30, 19}), kOverlay, 2, 2, MixMode::NotXorPen);
         }},
        {"frame of an ellipse, 3 x 1",
         [](Canvas& c) {
             c.FrameRegion(Region::FromEllipse({-6, 2, 25, 30}), kOverlay, 3, 1, MixMode::NotXorPen);
         }},
        {"frame of a polygon, 1 x 1",
         [](Canvas& c) { c.FrameRegion(kPolygon, kOverlay, 1, 1, MixMode::NotXorPen); }},
        {"diagonal-cross hatch",
         [](Canvas& c) { c.HatchRegion(kPolygon, HatchStyle::DiagCross, kOverlay, MixMode::NotXorPen); }},
        {"inversion",
         [](Canvas& c) {
             c.InvertRegion(Region::FromEllipse({1, 1, 36, 22}));
         }},
        {"fill", [](Canvas& c) { c.FillRegion(kPolygon, kOverlay, MixMode::NotXorPen); }},
        {"thin line",
         [](Canvas& c) {
             c.Line({2, 20}, {35, 1}, kOverlay, 1, MixMode::NotXorPen);
         }},
        {"line of width 2",
         [](Canvas& c) {
             c.Line({30, 3}, {4, 18}, kOverlay, 2, MixMode::NotXorPen);
         }},
        {"line of width 3",
         [](Canvas& c) {
             c.Line({5, 5}, {5, 20}, kOverlay, 3, MixMode::NotXorPen);
         }},
        {"circle outline",
         [](Canvas& c) {
             c.EllipseOutline({10, 5, 20, 15}, kOverlay, 1, MixMode::NotXorPen);
         }},
        {"handle mark crossing the edge",
         [](Canvas& c) {
             // The strokes overlap, for example at (2, 0). Repeating them in the same order still
             // restores the pixel, because NotXorPen mixes can be applied in any order with the
             // same result.
             c.Line({-3, 0}, {7, 0}, kOverlay, 1, MixMode::NotXorPen);
             c.Line({2, -5}, {2, 5}, kOverlay, 1, MixMode::NotXorPen);
             c.EllipseOutline({-3, -5, 7, 5}, kOverlay, 1, MixMode::NotXorPen);
         }},
    };
    return drawings;
}

// With pen d and pixel p, the first pass stores ~(d ^ p) and the second ~(d ^ ~(d ^ p)), which is
// p again. This holds as long as both passes touch the same pixels with the same pen value.
TEST(Canvas, DrawingTwiceRestoresEveryByteOnEveryDepth)
{
    for (int depth : {1, 4, 8, 16, 24, 32}) {
        for (const NamedDrawing& d : Drawings()) {
            Bitmap bitmap = NoisyBitmap(depth);
            const std::vector<uint8_t> original = Bytes(bitmap);
            Canvas canvas(bitmap);
            d.draw(canvas);
            // Without this check a drawing that did nothing would pass as undone.
            EXPECT_NE(Bytes(bitmap), original) << d.name << " at depth " << depth << " drew nothing";
            d.draw(canvas);
            EXPECT_EQ(Bytes(bitmap), original) << d.name << " at depth " << depth << " did not undo itself";
        }
    }
}

TEST(Canvas, OutlineOnTrueColourGivesGreyOverWhiteAndBlack)
{
    struct Case {
        Rgb under;
        Rgb want;
    };
    // Per component: ~(125 ^ 255) = 125 and ~(125 ^ 0) = 130 in 8 bits.
    for (const Case& c : {Case{{255, 255, 255}, {125, 125, 125}}, Case{{0, 0, 0}, {130, 130, 130}}}) {
        Bitmap bitmap = Filled(24, 12, 10, c.under);
        Canvas(bitmap).FrameRegion(Region::FromRect({2, 2, 9, 8}), kOverlay, 1, 1, MixMode::NotXorPen);
        EXPECT_EQ(bitmap.ColorAt(2, 2), c.want);
        EXPECT_EQ(bitmap.ColorAt(8, 5), c.want);
        EXPECT_EQ(bitmap.ColorAt(5, 5), c.under) << "inside the frame";
        EXPECT_EQ(bitmap.ColorAt(9, 5), c.under) << "right edge lies outside";
    }
}

TEST(Canvas, IndexedBitmapMixesTheNearestEntrysIndexBits)
{
    // The fill leaves index 0 everywhere; replacing the table afterwards changes colours, not
    // indexes. The 15 other entries are black, 125 away from the grey in each component against 5
    // for entry 5.
    Bitmap bitmap = Filled(4, 6, 2, {0, 0, 0});
    std::vector<RgbQuad> table(16);
    table[5] = {120, 120, 120, 0};  // nearest to the overlay grey
    bitmap.SetColorTable(table);
    Canvas(bitmap).FillRect({0, 0, 3, 1}, kOverlay, MixMode::NotXorPen);
    EXPECT_EQ(bitmap.PixelAt(0, 0), 10u);  // ~(5 ^ 0) on 4 bits
    EXPECT_EQ(bitmap.PixelAt(3, 0), 0u);

    // The mix works on all 16 bits: 0x3DEF ^ 0x7FFF is 0x4210, whose complement 0xBDEF has the top
    // bit set although 5-5-5 gives it no colour.
    Bitmap b16 = Filled(16, 2, 1, {255, 255, 255});
    Canvas(b16).FillRect({0, 0, 1, 1}, kOverlay, MixMode::NotXorPen);
    EXPECT_EQ(b16.PixelAt(0, 0), 0xBDEFu);  // ~(0x3DEF ^ 0x7FFF) on 16 bits
}

TEST(Canvas, FramesLieAlongTheInsideOfTheBorder)
{
    Bitmap bitmap = Filled(24, 11, 9, {255, 255, 255});
    const Bitmap before = bitmap;
    // The corners come bottom right first and must be put in order: columns 1 to 8, rows 1 to 6.
    // Brush width 2 gives the sides two columns, height 1 gives top and bottom one row.
    Canvas(bitmap).FrameRegion(Region::FromRect({9, 7, 1, 1}), kOverlay, 2, 1, MixMode::NotXorPen);
    EXPECT_EQ(Changed(before, bitmap),
              Rows({"...........", ".########..", ".##....##..", ".##....##..", ".##....##..", ".##....##..",
                    ".########..", "...........", "..........."}));
}

// The frame of any region is the set of its pixels that have a region-less pixel w to a side
// or h above or below; checked pixel by pixel against the region's own point test.
TEST(Canvas, FrameMatchesItsPerPixelDefinition)
{
    // The brush size comes from the settings: a huge one over a huge shape looks only at the
    // rows it reaches.
    // Brushes up to 32 high and taller ones are framed in different ways.
    const std::vector<std::pair<int, int>> brushes = {{1, 1}, {2, 3},  {4, 1},  {0, 2},
                                                      {3, 0}, {1, 32}, {2, 33}, {1000000000, 1500000000}};
    const Point diamond[] = {{10, -2000000000}, {2000000000, 10}, {10, 2000000000}, {-2000000000, 10}};
    // The diamond covers the whole bitmap with its border out of reach of every brush here, so no
    // pixel is marked. The last ellipse starts at x = -10: the smaller brushes stay clear of its
    // border, while the billion-wide one finds no region to the left and marks the whole bitmap.
    const std::vector<Region> regions = {kPolygon,
                                         kTwoLobes,
                                         Region::FromEllipse({-4, -3, 30, 18}),
                                         Region::FromEllipse({5, 5, 15, 15}),
                                         Region::FromRect({3, -8, 33, 11}),
                                         Region::FromPolygon(diamond, 4),
                                         Region::FromEllipse({-10, -2000000000, 2000000000, 2000000000})};
    for (const Region& region : regions) {
        for (const auto& brush : brushes) {
            // A size of 0 compares a pixel with itself in that direction, so 0 x 2 marks only top
            // and bottom strips and 3 x 0 only the sides.
            const int w = brush.first, h = brush.second;
            Bitmap bitmap = Filled(24, 37, 23, {255, 255, 255});
            const Bitmap before = bitmap;
            Canvas(bitmap).FrameRegion(region, kOverlay, w, h, MixMode::NotXorPen);
            // The four neighbours are tested at the exact brush distance, not the area between: a
            // nearer gap does not count if the pixel at that distance is covered. Sums stay inside
            // int, at most 22 + 1500000000.
            const std::string want = PixelArt(37, 23, [&](int x, int y) {
                return region.Contains({x, y}) &&
                       !(region.Contains({x - w, y}) && region.Contains({x + w, y}) &&
                         region.Contains({x, y - h}) && region.Contains({x, y + h}));
            });
            EXPECT_EQ(Changed(before, bitmap), want) << "brush " << w << " x " << h;
        }
    }
}

TEST(Canvas, HatchIsTheDiagonalCrossAlignedToTheBitmapOrigin)
{
    Bitmap bitmap = Filled(24, 20, 12, {255, 255, 255});
    const Bitmap before = bitmap;
    // Moving the region by (3, 2), not a multiple of 8, tells alignment to the bitmap from
    // alignment to the region.
    Region region = Region::FromRect({0, 0, 14, 9});
    region.Offset(3, 2);
    Canvas(bitmap).HatchRegion(region, HatchStyle::DiagCross, kOverlay, MixMode::NotXorPen);
    const std::string want = PixelArt(20, 12, [&](int x, int y) {
        return region.Contains({x, y}) && ((x % 8) == (y % 8) || (x % 8) + (y % 8) == 7);
    });
    EXPECT_EQ(Changed(before, bitmap), want);
    EXPECT_EQ(bitmap.ColorAt(5, 3), (Rgb{255, 255, 255})) << "background between the lines stays";
    EXPECT_EQ(bitmap.ColorAt(4, 3), kOverlay);
}

// On a dense screen the pattern is drawn larger: every pixel takes the value of the pattern's
// pixel at its position divided by the scale, whatever pixel the region begins at.
TEST(Canvas, HatchAtAScaleIsThePatternEnlarged)
{
    for (int scale : {2, 3}) {
        Bitmap bitmap = Filled(24, 53, 41, {255, 255, 255});
        const Bitmap before = bitmap;
        Region region = Region::FromEllipse({0, 0, 45, 33});
        // 5 is a multiple of neither scale, so the region's box starts partway through an enlarged
        // pattern pixel. At scale 3, (13, 10) reads pattern pixel (4, 3), which is on a line
        // because 4 + 3 = 7.
        region.Offset(5, 3);
        Canvas(bitmap).HatchRegion(region, HatchStyle::DiagCross, kOverlay, MixMode::NotXorPen, scale);
        const std::string want = PixelArt(53, 41, [&](int x, int y) {
            const int cx = (x / scale) % 8, cy = (y / scale) % 8;
            return region.Contains({x, y}) && (cx == cy || cx + cy == 7);
        });
        EXPECT_EQ(Changed(before, bitmap), want) << "scale " << scale;
    }
}

TEST(Canvas, InversionFlipsEveryValueBit)
{
    for (int depth : {1, 4, 8, 16, 24, 32}) {
        Bitmap bitmap = NoisyBitmap(depth, 9, 4);
        const Bitmap before = bitmap;
        Canvas(bitmap).InvertRegion(Region::FromRect({2, 1, 7, 3}));
        // The complement is taken on 32 bits, so the mask drops the bits above the depth: for 4
        // bits, ~5 & 15 is 10.
        EXPECT_EQ(bitmap.PixelAt(2, 1), ~before.PixelAt(2, 1) & bitmap.ValueMask()) << depth;
        EXPECT_EQ(bitmap.PixelAt(6, 2), ~before.PixelAt(6, 2) & bitmap.ValueMask()) << depth;
        // Right and bottom edges are exclusive. At depths 1 and 4 pixel 7 shares a byte with
        // inverted pixel 6, so that byte must be changed only in part.
        EXPECT_EQ(bitmap.PixelAt(7, 2), before.PixelAt(7, 2)) << depth;
        EXPECT_EQ(bitmap.PixelAt(2, 3), before.PixelAt(2, 3)) << depth;
    }
}

struct LineCase {
    const char* name;
    Point from, to;
    int width;
    std::string want;
};

TEST(Canvas, LinesLeaveOutTheirEndPixel)
{
    // The slope of 1 in 3 rounds to the nearest row: x = 2 gives 0.67, so row 1, and x = 5 gives
    // 1.67, so row 2. An even width cannot be centred; width 2 on row 2 takes rows 1 and 2. Wide
    // lines leave out the end column too.
    const std::vector<LineCase> cases = {
        {"horizontal", {1, 1}, {5, 1}, 1, Rows({".......", ".####..", ".......", "......."})},
        {"vertical upwards", {2, 3}, {2, 0}, 1, Rows({".......", "..#....", "..#....", "..#...."})},
        {"diagonal", {0, 0}, {4, 4}, 1, Rows({"#......", ".#.....", "..#....", "...#..."})},
        {"shallow slope", {0, 0}, {6, 2}, 1, Rows({"##.....", "..###..", ".....#.", "......."})},
        {"zero length", {3, 2}, {3, 2}, 1, Rows({".......", ".......", ".......", "......."})},
        {"width 3 horizontal", {1, 2}, {6, 2}, 3, Rows({".......", ".#####.", ".#####.", ".#####."})},
        {"width 2 horizontal", {1, 2}, {6, 2}, 2, Rows({".......", ".#####.", ".#####.", "......."})},
    };
    for (const LineCase& c : cases) {
        Bitmap bitmap = Filled(24, 7, 4, {255, 255, 255});
        const Bitmap before = bitmap;
        Canvas(bitmap).Line(c.from, c.to, kOverlay, c.width, MixMode::NotXorPen);
        EXPECT_EQ(Changed(before, bitmap), c.want) << c.name;
    }
}

TEST(Canvas, CircleOutlineIsTheRimOfTheInscribedEllipse)
{
    Bitmap bitmap = Filled(24, 10, 10, {255, 255, 255});
    const Bitmap before = bitmap;
    // A rim pixel mixed twice would return to white and leave a gap in the picture, so the outline
    // must visit each one once.
    Canvas(bitmap).EllipseOutline({0, 0, 10, 10}, kOverlay, 1, MixMode::NotXorPen);
    EXPECT_EQ(Changed(before, bitmap),
              Rows({"...####...", "..#....#..", ".#......#.", "#........#", "#........#", "#........#",
                    "#........#", ".#......#.", "..#....#..", "...####..."}));
}

// Whatever the coordinates, only pixels of the bitmap change and the pixels inside are the
// shape's own; the padding after each row never changes.
TEST(Canvas, EverythingIsClippedToTheBitmap)
{
    struct Case {
        const char* name;
        Drawing draw;
        std::function<bool(int, int)> want;
    };
    const std::vector<Case> cases = {
        {"huge rectangle fill",
         [](Canvas& c) {
             // The width, INT_MAX - INT_MIN, does not fit in 32 bits; clipping has to come before
             // such a subtraction or use a wider type.
             c.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kOverlay, MixMode::NotXorPen);
         },
         [](int, int) { return true; }},
        {"huge rectangle frame",
         [](Canvas& c) {
             c.FrameRegion(Region::FromRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}), kOverlay, 3, 3,
                           MixMode::NotXorPen);
         },
         [](int, int) { return false; }},
        {"frame over the left edge",
         [](Canvas& c) {
             // Column -5 is off the bitmap, so no left side appears: rows 2 and 5 run to x = 3,
             // and between them only column 3 is marked.
             c.FrameRegion(Region::FromRect({-5, 2, 4, 6}), kOverlay, 1, 1, MixMode::NotXorPen);
         },
         [](int x, int y) { return (y == 2 || y == 5) ? x < 4 : ((y == 3 || y == 4) && x == 3); }},
        {"line across the 32-bit range",
         [](Canvas& c) {
             // Each coordinate difference is 4000000000, beyond signed 32 bits, and the line must
             // still pass exactly through x == y.
             c.Line({-2000000000, -2000000000}, {2000000000, 2000000000}, kOverlay, 1, MixMode::NotXorPen);
         },
         [](int x, int y) { return x == y; }},
        {"wide line across the 32-bit range",
         [](Canvas& c) {
             c.Line({INT_MIN, 4}, {INT_MAX, 4}, kOverlay, 3, MixMode::NotXorPen);
         },
         [](int, int y) { return y >= 3 && y <= 5; }},
        {"line wholly outside",
         [](Canvas& c) {
             c.Line({-10, -1}, {30, -1}, kOverlay, 1, MixMode::NotXorPen);
         },
         [](int, int) { return false; }},
        {"region below the bitmap",
         [](Canvas& c) {
             c.InvertRegion(Region::FromEllipse({0, 12, 9, 40}));
         },
         [](int, int) { return false; }},
    };
    for (int depth : {1, 4, 24}) {
        for (const Case& c : cases) {
            Bitmap bitmap = NoisyBitmap(depth, 9, 11);
            const Bitmap before = bitmap;
            Canvas canvas(bitmap);
            c.draw(canvas);
            EXPECT_EQ(Changed(before, bitmap), PixelArt(9, 11, c.want)) << c.name << " at depth " << depth;
            // Bytes of a row that hold pixels, rounded up: 9 pixels take 2 at 1 bit, 5 at 4 bits
            // and 27 at 24 bits, while the strides are 4, 8 and 28.
            const size_t used = (size_t(9) * size_t(depth) + 7) / 8;
            for (int32_t y = 0; y < 11; ++y) {
                for (size_t i = used; i < bitmap.Stride(); ++i) {
                    ASSERT_EQ(bitmap.Row(y)[i], before.Row(y)[i]) << c.name << ": padding of row " << y;
                }
            }
        }
    }
}

TEST(Canvas, CopyKeepsColoursAcrossDepthsAndStopsAtBothEdges)
{
    Bitmap source = NoisyBitmap(8, 6, 5);
    Bitmap same = Filled(8, 8, 8, {0, 0, 0});
    same.SetColorTable(source.ColorTable());
    Bitmap deep = Filled(24, 8, 8, {1, 2, 3});
    Canvas(same).CopyFrom(source, {2, 1}, {5, 4, 12, 12});
    Canvas(deep).CopyFrom(source, {2, 1}, {5, 4, 12, 12});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The rectangle starts at (5, 4) and reads from (2, 1), so target (x, y) shows source
            // (x - 3, y - 3). It reaches to 12, but the target ends at 8.
            const bool copied = x >= 5 && y >= 4 && (x - 5 + 2) < 6 && (y - 4 + 1) < 5;
            const uint32_t want = copied ? source.PixelAt(x - 3, y - 3) : 0u;
            EXPECT_EQ(same.PixelAt(x, y), want) << x << "," << y;
            EXPECT_EQ(deep.ColorAt(x, y), copied ? source.ColorAt(x - 3, y - 3) : (Rgb{1, 2, 3}))
                << x << "," << y;
        }
    }
}

}  // namespace

namespace {

// Runs of every length from a pixel to several times the 24 bytes mixed at a time, at every
// offset, in every mode, give each pixel what mixing it alone gives it.
TEST(Canvas, RunsMixEveryPixelAsASinglePixelIsMixed)
{
    // 24 bytes hold whole pixels at each of these depths: 24, 12, 8 or 6 of them.
    for (int depth : {8, 16, 24, 32}) {
        for (MixMode mode : {MixMode::CopyPen, MixMode::NotXorPen, MixMode::XorPen, MixMode::Not}) {
            for (int32_t left : {0, 1, 2, 3, 5}) {
                for (int32_t length = 1; length <= 70; ++length) {
                    // The run lies in the middle of three rows, so a write just beyond either end
                    // lands in bytes that are compared. 5 + 70 stays within the 80 pixels.
                    Bitmap run = NoisyBitmap(depth, 80, 3);
                    Bitmap pixels = run;
                    Canvas(run).FillRect({left, 1, left + length, 2}, kOverlay, mode);
                    for (int32_t x = left; x < left + length; ++x)
                        Canvas(pixels).FillRect({x, 1, x + 1, 2}, kOverlay, mode);
                    ASSERT_EQ(Bytes(run), Bytes(pixels))
                        << "depth " << depth << ", mode " << int(mode) << ", run " << left << "+" << length;
                }
            }
        }
    }
}

// Taking the region by value leaves shared shapes such as kPolygon where they are.
Region Moved(Region region, Point by)
{
    region.Offset(by.x, by.y);
    return region;
}

// A canvas given a region origin draws a region moved by that origin where a plain canvas draws
// the region itself, for every region operation, also far out in the 32-bit range.
TEST(Canvas, RegionsAreReadFromTheCanvasOrigin)
{
    struct RegionDrawing {
        const char* name;
        std::function<void(Canvas&, Point)> draw;  // the region moved by the point
    };
    const std::vector<RegionDrawing> drawings = {
        {"frame 1 x 1",
         [](Canvas& c, Point by) { c.FrameRegion(Moved(kPolygon, by), kOverlay, 1, 1, MixMode::NotXorPen); }},
        {"frame 2 x 40",
         [](Canvas& c, Point by) {
             c.FrameRegion(Moved(kTwoLobes, by), kOverlay, 2, 40, MixMode::NotXorPen);
         }},
        {"frame of a rectangle",
         [](Canvas& c, Point by) {
             c.FrameRegion(Moved(Region::FromRect({4, -3, 30, 19}), by), kOverlay, 2, 2, MixMode::NotXorPen);
         }},
        {"frame of an ellipse",
         [](Canvas& c, Point by) {
             c.FrameRegion(Moved(Region::FromEllipse({-6, 2, 25, 30}), by), kOverlay, 3, 1,
                           MixMode::NotXorPen);
         }},
        {"hatch",
         [](Canvas& c, Point by) {
             c.HatchRegion(Moved(kTwoLobes, by), HatchStyle::DiagCross, kOverlay, MixMode::NotXorPen);
         }},
        {"fill",
         [](Canvas& c, Point by) { c.FillRegion(Moved(kPolygon, by), kOverlay, MixMode::NotXorPen); }},
        {"inversion",
         [](Canvas& c, Point by) {
             c.InvertRegion(Moved(Region::FromEllipse({1, 1, 36, 22}), by));
         }},
    };
    const Bitmap untouched = NoisyBitmap(24);
    // Offsets of (8, 16) fit the 8-pixel hatch pattern and would hide an origin leaking into its
    // alignment; (-5, 3) shows it. At two billion the shapes still fit in 32 bits.
    for (const Point& origin : {Point{0, 0}, Point{8, 16}, Point{-5, 3}, Point{2000000000, -2000000000}}) {
        for (const RegionDrawing& d : drawings) {
            Bitmap moved = untouched;
            Bitmap plain = untouched;
            Canvas withOrigin(moved, origin);
            d.draw(withOrigin, origin);
            Canvas without(plain);
            d.draw(without, Point{});
            EXPECT_NE(Bytes(plain), Bytes(untouched)) << d.name << " drew nothing";
            EXPECT_EQ(Bytes(moved), Bytes(plain)) << d.name << " from " << origin.x << "," << origin.y;
        }
    }
}

// Shapes anywhere in the coordinate range, near the bitmap or far off: every one stays
// inside the bitmap's memory and undoes itself.
TEST(Canvas, RandomShapesAnywhereStayInsideAndUndoThemselves)
{
    // A fixed seed makes a failing round repeat with the same standard library; the distributions
    // may give other numbers with another one.
    std::mt19937 random(77);
    std::uniform_int_distribution<int> pick(0, 3);
    const auto coordinate = [&]() -> int32_t {
        switch (pick(random)) {
        case 0: return std::uniform_int_distribution<int32_t>(-8, 40)(random);
        case 1: return std::uniform_int_distribution<int32_t>(-3000, 3000)(random);
        case 2: return std::uniform_int_distribution<int32_t>(INT_MIN, INT_MAX)(random);
        default: return std::uniform_int_distribution<int32_t>(-20, 20)(random) * 100000;
        }
    };
    for (int round = 0; round < 60; ++round) {
        // Depth goes by round modulo 6 and shape by round modulo 5, so 60 rounds try each of the
        // 30 pairs twice.
        Bitmap bitmap = NoisyBitmap(std::array{1, 4, 8, 16, 24, 32}[size_t(round % 6)], 23, 17);
        const std::vector<uint8_t> original = Bytes(bitmap);
        // Picked once per round, outside the lambda, so that both passes get the same shape.
        // Corners and ends come in any order.
        const Point a{coordinate(), coordinate()}, b{coordinate(), coordinate()};
        const Point pts[] = {a, b, {coordinate(), coordinate()}, {coordinate(), coordinate()}};
        const int kind = round % 5;
        const auto draw = [&](Canvas& c) {
            switch (kind) {
            case 0: c.Line(a, b, kOverlay, 1 + round % 3, MixMode::NotXorPen); break;
            case 1:
                c.FrameRegion(Region::FromRect({a.x, a.y, b.x, b.y}), kOverlay, 2, 3, MixMode::NotXorPen);
                break;
            case 2: c.EllipseOutline({a.x, a.y, b.x, b.y}, kOverlay, 1, MixMode::NotXorPen); break;
            case 3:
                c.HatchRegion(Region::FromPolygon(pts, 4), HatchStyle::DiagCross, kOverlay,
                              MixMode::NotXorPen);
                break;
            default: c.FrameRegion(Region::FromPolygon(pts, 4), kOverlay, 1, 1, MixMode::NotXorPen); break;
            }
        };
        Canvas canvas(bitmap);
        draw(canvas);
        draw(canvas);
        // A shape may miss the bitmap altogether, so no change is demanded after the first pass.
        ASSERT_EQ(Bytes(bitmap), original) << "round " << round;
    }
}

}  // namespace
