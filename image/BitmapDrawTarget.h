#pragma once
// A DrawTarget that is itself a Bitmap: pixels are copied in (converted where the depths
// differ) and the background is white.

#include "image/DrawTarget.h"

class Bitmap;

class BitmapDrawTarget : public DrawTarget {
public:
    explicit BitmapDrawTarget(Bitmap& target) : target_(target) {}

    void CopyPixels(const Bitmap& source, const Rect& sourceRect, Point destination) override;
    void FillBackground(const Rect& destination) override;

private:
    Bitmap& target_;
};
