#pragma once
// The client area as the surface a picture is copied onto: the visible part of the bitmap
// goes through a QImage onto the painter 1:1, white fills what the picture does not cover.

#include "image/DrawTarget.h"

class QPainter;

class PainterDrawTarget : public DrawTarget {
public:
    explicit PainterDrawTarget(QPainter& painter) : painter_(painter) {}

    void CopyPixels(const Bitmap& source, const Rect& sourceRect, Point destination) override;
    void FillBackground(const Rect& destination) override;

private:
    QPainter& painter_;
};
