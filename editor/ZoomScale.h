#pragma once
// The arithmetic of a zoomed map view. The view shows the picture scaled by percent/100:
// screen pixel s of the scaled picture (its "content") shows picture pixel floor(s * 100 /
// percent), and picture coordinate p starts at content coordinate floor(p * percent / 100).
// Scroll positions, ranges and the client are counted in content pixels; the areas and every
// editing rule stay in picture coordinates. At 100 % both are the same numbers.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/Geometry.h"

struct MapArea;

inline constexpr int32_t kActualSizePercent = 100;
inline constexpr int32_t kMinZoomPercent = 1;
inline constexpr int32_t kMaxZoomPercent = 1600;

// The levels the View menu and the zoom keys step through, smallest first.
std::span<const int32_t> ZoomLevels();
// The next level above / below percent (percent itself when none is left): a fitted zoom
// between two levels steps to the neighbour on that side.
int32_t ZoomLevelAbove(int32_t percent);
int32_t ZoomLevelBelow(int32_t percent);

// Picture coordinate to content coordinate and back (both floor, exact in 64 bits).
int64_t PictureToContent(int64_t picture, int32_t percent);
int64_t ContentToPicture(int64_t content, int32_t percent);
Point PictureToContent(Point picture, int32_t percent);
// Clamped into the 32-bit range, for points far off the picture.
Point ContentToPicture(Point content, int32_t percent);
Rect PictureToContent(const Rect& picture, int32_t percent);

// The content size of a picture of that size: every picture pixel reaches at least one
// screen pixel's start, so a 141-pixel row at 25 % is 36 pixels long.
int32_t ContentExtent(int32_t pictureExtent, int32_t percent);
// The picture's bounds as content (origin 0), none while there is no picture.
std::optional<Rect> ContentBounds(const std::optional<Rect>& pictureBounds, int32_t percent);

// The largest zoom at which the whole picture fits the client, within the zoom limits; 100 %
// for an empty client or picture.
int32_t FitPercent(int32_t pictureWidth, int32_t pictureHeight, int32_t clientWidth, int32_t clientHeight);

// The scroll position (content) along one axis after a zoom from oldPercent to newPercent that
// keeps the picture point under client coordinate anchor where it is, kept inside
// 0..max(contentExtent - clientExtent, 0).
int32_t ScrollAfterZoom(int32_t scroll, int32_t anchor, int32_t oldPercent, int32_t newPercent,
                        int32_t contentExtent, int32_t clientExtent);

// The area with its geometry scaled to content: what its outline, hatch and marks are drawn
// from. Links are not copied.
MapArea ContentArea(const MapArea& area, int32_t percent);
