/*
 * Converts between picture and content coordinates in integers, and works out zoom steps, fitted
 * zooms and scroll positions. The two 64-bit conversions do the scaling and rounding; the point,
 * rectangle, area and scroll functions go through them, so they all round alike. Results are
 * narrowed to 32 bits only at the end, by clamping.
 */
#include "editor/ZoomScale.h"

#include <algorithm>
#include <array>
#include <climits>

#include "model/MapArea.h"

namespace {

constexpr std::array<int32_t, 7> kLevels{25, 50, 100, 200, 400, 800, 1600};

// C++ division truncates toward zero, so an inexact quotient of mixed signs is lowered by one: -50
// / 100 gives -1, not 0. b must not be zero.
int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int32_t Clamped(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

std::span<const int32_t> ZoomLevels()
{
    return kLevels;
}

int32_t ZoomLevelAbove(int32_t percent)
{
    for (int32_t level : kLevels)
        if (level > percent)
            return level;
    return percent;
}

int32_t ZoomLevelBelow(int32_t percent)
{
    // Searched from the largest down, so the first smaller level is the nearest: 130 gives 100,
    // while 25 stays 25.
    for (auto it = kLevels.rbegin(); it != kLevels.rend(); ++it)
        if (*it < percent)
            return *it;
    return percent;
}

int64_t PictureToContent(int64_t picture, int32_t percent)
{
    return FloorDiv(picture * percent, kActualSizePercent);
}

int64_t ContentToPicture(int64_t content, int32_t percent)
{
    return FloorDiv(content * kActualSizePercent, percent);
}

Point PictureToContent(Point picture, int32_t percent)
{
    return Point{Clamped(PictureToContent(int64_t{picture.x}, percent)),
                 Clamped(PictureToContent(int64_t{picture.y}, percent))};
}

Point ContentToPicture(Point content, int32_t percent)
{
    return Point{Clamped(ContentToPicture(int64_t{content.x}, percent)),
                 Clamped(ContentToPicture(int64_t{content.y}, percent))};
}

Rect PictureToContent(const Rect& picture, int32_t percent)
{
    const Point topLeft = PictureToContent(Point{picture.left, picture.top}, percent);
    // The corners are scaled, not the size, so rectangles sharing an edge still share it; at 50 %,
    // 1..4 becomes 0..2.
    const Point bottomRight = PictureToContent(Point{picture.right, picture.bottom}, percent);
    return Rect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

int32_t ContentExtent(int32_t pictureExtent, int32_t percent)
{
    // Ceiling of extent * percent / 100: the last picture pixel starts inside the content.
    const int64_t scaled = int64_t{pictureExtent} * percent;
    return Clamped((scaled + kActualSizePercent - 1) / kActualSizePercent);
}

std::optional<Rect> ContentBounds(const std::optional<Rect>& pictureBounds, int32_t percent)
{
    if (!pictureBounds)
        return std::nullopt;
    return Rect{0, 0, ContentExtent(pictureBounds->Width(), percent),
                ContentExtent(pictureBounds->Height(), percent)};
}

int32_t FitPercent(int32_t pictureWidth, int32_t pictureHeight, int32_t clientWidth, int32_t clientHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0 || clientWidth <= 0 || clientHeight <= 0)
        return kActualSizePercent;
    // Rounded down so that, before the limits apply, the scaled picture cannot outgrow the client:
    // 300 pixels in 200 give 66 %, 198 pixels long.
    const int64_t across = int64_t{clientWidth} * kActualSizePercent / pictureWidth;
    const int64_t down = int64_t{clientHeight} * kActualSizePercent / pictureHeight;
    return int32_t(std::clamp<int64_t>(std::min(across, down), kMinZoomPercent, kMaxZoomPercent));
}

int32_t ScrollAfterZoom(int32_t scroll, int32_t anchor, int32_t oldPercent, int32_t newPercent,
                        int32_t contentExtent, int32_t clientExtent)
{
    const int64_t picture = ContentToPicture(int64_t{scroll} + anchor, oldPercent);
    // Scroll 100 with anchor 50 is picture 150 at 100 %; at 200 % that is content 300, so the
    // scroll becomes 250.
    const int64_t wanted = PictureToContent(picture, newPercent) - anchor;
    // Held at zero or more, which keeps the clamp's limits in order when the content is smaller
    // than the client.
    const int64_t last = std::max<int64_t>(int64_t{contentExtent} - clientExtent, 0);
    return int32_t(std::clamp<int64_t>(wanted, 0, last));
}

MapArea ContentArea(const MapArea& area, int32_t percent)
{
    MapArea scaled;
    scaled.shape = area.shape;
    scaled.bounds = PictureToContent(area.bounds, percent);
    scaled.points.reserve(area.points.size());
    for (const Point& p : area.points)
        scaled.points.push_back(PictureToContent(p, percent));
    return scaled;
}
