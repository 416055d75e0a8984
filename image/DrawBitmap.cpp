/*
 * Clips the requested source rectangle to the bitmap, has the target copy what is left, and fills
 * the remainder with background. All edges are worked out in 64 bits and clamped to 32 only when
 * they become target coordinates.
 */
#include "image/DrawBitmap.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/Bitmap.h"

void DrawBitmap(DrawTarget& target, const Bitmap& bitmap, int x, int y, int width, int height, int sourceX,
                int sourceY)
{
    if (width <= 0 || height <= 0)
        return;
    // 64-bit so that no corner overflows, whatever the arguments.
    const int64_t bw = bitmap.Width();
    const int64_t bh = bitmap.Height();
    const int64_t left = std::max<int64_t>(sourceX, 0);
    const int64_t top = std::max<int64_t>(sourceY, 0);
    const int64_t right = std::min<int64_t>(int64_t{sourceX} + width, bw);
    const int64_t bottom = std::min<int64_t>(int64_t{sourceY} + height, bh);
    auto toTarget = [](int64_t v) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    // Adding dx or dy turns a bitmap coordinate into a target one. With a bitmap 100 wide, sourceX
    // -10, x 50 and width 200, columns 0 to 100 land on 60 to 160, leaving 50 to 60 and 160 to 250
    // as background.
    const int64_t dx = int64_t{x} - sourceX;
    const int64_t dy = int64_t{y} - sourceY;
    const Rect whole{x, y, toTarget(int64_t{x} + width), toTarget(int64_t{y} + height)};
    if (left >= right || top >= bottom) {
        target.FillBackground(whole);
        return;
    }
    const Rect covered{toTarget(left + dx), toTarget(top + dy), toTarget(right + dx), toTarget(bottom + dy)};
    target.CopyPixels(bitmap,
                      Rect{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
                           static_cast<int32_t>(bottom)},
                      Point{covered.left, covered.top});
    // The window background shows around the picture: bands above and below, then beside.
    const Rect bands[] = {
        {whole.left, whole.top, whole.right, covered.top},
        {whole.left, covered.bottom, whole.right, whole.bottom},
        {whole.left, covered.top, covered.left, covered.bottom},
        {covered.right, covered.top, whole.right, covered.bottom},
    };
    // The side bands span only the covered height, so no band overlaps another.
    for (const Rect& band : bands)
        if (!band.IsEmpty())
            target.FillBackground(band);
}
