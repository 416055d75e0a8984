/*
 * Keeps a paint as one row-by-row array of colours that starts white, dropping whatever falls
 * outside the client area, so that a test can compare whole screens.
 */
#pragma once
// The client area as the screen shows it after a paint: colours, white where no picture is
// copied.

#include <vector>

#include "image/DrawTarget.h"
#include "platform/Bitmap.h"

class ScreenCapture : public DrawTarget {
public:
    ScreenCapture(int width, int height)
        : width_(width), height_(height), pixels_(size_t(width * height), kWhite)
    {
    }

    void CopyPixels(const Bitmap& source, const Rect& sourceRect, Point destination) override
    {
        // The right and bottom sides are exclusive. Only the destination is checked, in Put;
        // source coordinates go to ColorAt as they are.
        for (int y = sourceRect.top; y < sourceRect.bottom; ++y) {
            for (int x = sourceRect.left; x < sourceRect.right; ++x)
                Put(destination.x + x - sourceRect.left, destination.y + y - sourceRect.top,
                    source.ColorAt(x, y));
        }
    }
    void FillBackground(const Rect& destination) override
    {
        for (int y = destination.top; y < destination.bottom; ++y) {
            for (int x = destination.left; x < destination.right; ++x)
                Put(x, y, kWhite);
        }
    }

    const std::vector<Rgb>& Pixels() const { return pixels_; }
    Rgb At(int x, int y) const { return pixels_[size_t(y * width_ + x)]; }

private:
    static constexpr Rgb kWhite{255, 255, 255};
    void Put(int x, int y, Rgb c)
    {
        // Without the test on x, a pixel past the right side would land in the next row: at width
        // 140, (140, 0) has index 140, which is (0, 1).
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            pixels_[size_t(y * width_ + x)] = c;
    }
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};
