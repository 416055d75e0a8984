#include "editor/ZoomedCopy.h"

#include <cstring>
#include <vector>

#include "editor/ZoomScale.h"
#include "platform/Bitmap.h"

void CopyZoomed(Bitmap& scratch, const Bitmap& picture, Point contentOrigin, int32_t percent)
{
    const int32_t width = scratch.Width();
    const int32_t height = scratch.Height();
    // The picture column each scratch column shows, worked out once for all rows.
    std::vector<int32_t> columns(static_cast<size_t>(width));
    for (int32_t x = 0; x < width; ++x)
        columns[size_t(x)] = int32_t(ContentToPicture(int64_t{contentOrigin.x} + x, percent));
    const int depth = picture.Depth();
    const size_t bytesPerPixel = depth >= 8 ? size_t(depth / 8) : 0;
    int32_t previousSource = -1;
    for (int32_t y = 0; y < height; ++y) {
        const int32_t source = int32_t(ContentToPicture(int64_t{contentOrigin.y} + y, percent));
        uint8_t* out = scratch.Row(y);
        // Zoomed in, one picture row fills several screen rows: the later ones are copies.
        if (source == previousSource) {
            std::memcpy(out, scratch.Row(y - 1), scratch.Stride());
            continue;
        }
        previousSource = source;
        if (bytesPerPixel == 0) {
            // 1 and 4 bits per pixel pack several pixels into a byte: value by value.
            for (int32_t x = 0; x < width; ++x)
                scratch.SetPixelAt(x, y, picture.PixelAt(columns[size_t(x)], source));
            continue;
        }
        const uint8_t* in = picture.Row(source);
        for (int32_t x = 0; x < width; ++x)
            std::memcpy(out + size_t(x) * bytesPerPixel, in + size_t(columns[size_t(x)]) * bytesPerPixel,
                        bytesPerPixel);
    }
}
