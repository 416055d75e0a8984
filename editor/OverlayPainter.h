#pragma once
// Paints a map window's client area: the visible part of the picture copied into a scratch
// bitmap, the overlay drawn over that copy (every outline, the selection's decoration, the
// area being drawn and a polygon's rubber first edge), and the result shown 1:1. The
// picture's own bitmap is never drawn into.
//
// The overlay uses raster operations on pixel values (NOT XOR with grey 125, inversion), so
// it looks exactly as if it were drawn into the picture: the scratch copy starts on a
// multiple of 8 pixels, which keeps the hatch aligned to the picture's origin. Only areas
// whose box meets the visible part are drawn.

#include <optional>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

class AreaViews;
class DrawTarget;
class Picture;
struct ImageMap;
struct MapWindowState;

inline constexpr Rgb kOverlayColour{125, 125, 125};

class OverlayPainter {
public:
    // The client rectangle of state, from the scroll position on; white where there is no
    // picture.
    void Paint(DrawTarget& target, const Picture& picture, const ImageMap& map, const AreaViews& views,
               const MapWindowState& state);

private:
    // The scratch bitmap, kept from one paint to the next while its size and format stay.
    Bitmap* ScratchFor(const Bitmap& picture, int32_t width, int32_t height);

    std::optional<Bitmap> scratch_;
};
