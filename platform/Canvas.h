#pragma once
// A drawing surface on one Bitmap: the off-screen device context the areas' outlines,
// handle marks, hatching and rubber lines are drawn into.
//
// Every operation works on pixel values the way raster operations do on a device-independent
// bitmap: the colour is first turned into the bitmap's pixel value (on an indexed bitmap the
// index of the nearest colour-table entry) and the mix mode then combines that value with the
// value already there, on all Depth() bits. With MixMode::NotXorPen, drawing the same thing
// twice gives back the original pixels, on every depth.
//
// Each operation visits only the pixels of its shape that lie inside the bitmap; coordinates
// anywhere in the 32-bit range are safe. Within one call every pixel is changed at most once.
// The surface keeps no drawing state (no selected pen, no current position): every call
// says all it needs.

#include <cstdint>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"
#include "platform/Region.h"

// How a drawn colour value c combines with the destination value d.
enum class MixMode {
    CopyPen,    // c
    NotXorPen,  // NOT (c XOR d)
    XorPen,     // c XOR d
    Not,        // NOT d
};

enum class HatchStyle {
    DiagCross,  // both 45-degree diagonals, an 8 x 8 pattern aligned to the bitmap's origin
};

class Canvas {
public:
    explicit Canvas(Bitmap& target) : bitmap(&target) {}
    // Regions given to FillRegion, FrameRegion, HatchRegion and InvertRegion are read in
    // coordinates whose point regionOrigin falls on the bitmap's top-left pixel: a window draws
    // the regions of its areas, kept in picture coordinates, into a copy of the part it shows
    // without moving them. Everything else is drawn in bitmap coordinates.
    Canvas(Bitmap& target, Point regionOrigin) : bitmap(&target), origin(regionOrigin) {}

    Bitmap& Target() { return *bitmap; }
    const Bitmap& Target() const { return *bitmap; }

    // Every pixel of the region.
    void FillRegion(const Region& region, Rgb colour, MixMode mode);
    // The pixels of the region that lie less than width pixels from its left or right
    // border or less than height pixels from its top or bottom border: a frame painted with
    // a width x height brush along the inside of the border. A pixel is inside the frame when
    // the pixel width to its left or right, or height above or below, is not in the region.
    void FrameRegion(const Region& region, Rgb colour, int32_t width, int32_t height, MixMode mode);
    // The hatch lines of the pattern over the region; the pixels between them are left alone
    // (transparent background). The pattern is aligned to the bitmap's top-left pixel. At a
    // scale above 1 it is drawn that many times larger (lines `scale` pixels wide, 8 * scale
    // apart), so that it looks the same on a screen of that many device pixels per point.
    void HatchRegion(const Region& region, HatchStyle style, Rgb colour, MixMode mode, int32_t scale = 1);
    // NOT d on every pixel of the region.
    void InvertRegion(const Region& region);
    // A solid line from `from` towards `to`, the end pixel not drawn. Width 1 is the thin
    // line stepping one pixel per row or column; wider pens cover the pixels whose centres lie
    // within half the width of the segment, cut square at both ends (flat ends, so that the
    // end pixel rule of the thin line carries over and a polygon's first edge never reaches
    // past its second vertex).
    void Line(Point from, Point to, Rgb colour, int32_t penWidth, MixMode mode);
    // The outline of the ellipse inscribed in box (a circle when box is a square) with no
    // fill: the frame, penWidth pixels thick, along the inside of the elliptic region of box.
    void EllipseOutline(const Rect& box, Rgb colour, int32_t penWidth, MixMode mode);
    // The normalised rectangle.
    void FillRect(const Rect& rect, Rgb colour, MixMode mode);
    // A 1:1 copy of the source pixels from sourceOrigin onwards into destination (a plain
    // copy of colours, converted between depths where they differ). Destination pixels whose
    // source lies outside the source bitmap are left as they are.
    void CopyFrom(const Bitmap& source, Point sourceOrigin, const Rect& destination);

private:
    Bitmap* bitmap;
    Point origin;
};
