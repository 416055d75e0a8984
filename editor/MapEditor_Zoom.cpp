// Zooming the view: the new scroll positions keep the anchor's picture point in place, then
// the scroller takes the new content size as it takes a new client size.

#include <algorithm>

#include "editor/AreaHandles.h"
#include "editor/EditorHost.h"
#include "editor/MapEditor.h"
#include "editor/ZoomScale.h"
#include "image/Picture.h"

// Without a picture, or at an unchanged zoom, the scroll positions are left to the scroller.
// Otherwise both are computed from the old zoom and scroll position, so this must come before the
// new zoom is stored. With no anchor, an 800 by 600 client holds its point (400, 300) in place.
void MapEditor::ZoomTo(int32_t percent, std::optional<Point> anchor)
{
    percent = std::clamp(percent, kMinZoomPercent, kMaxZoomPercent);
    const int32_t old = state_.zoomPercent;
    const std::optional<Rect> bounds = picture_->Bounds();
    if (percent != old && bounds) {
        const Point at = anchor.value_or(Point{state_.clientWidth / 2, state_.clientHeight / 2});
        const std::optional<Rect> content = ContentBounds(bounds, percent);
        state_.hScrollPos =
            ScrollAfterZoom(state_.hScrollPos, at.x, old, percent, content->Width(), state_.clientWidth);
        state_.vScrollPos =
            ScrollAfterZoom(state_.vScrollPos, at.y, old, percent, content->Height(), state_.clientHeight);
    }
    // Stored before Resize, which derives the content size from it.
    state_.zoomPercent = percent;
    Resize(state_.clientWidth, state_.clientHeight);
    host_.Invalidate(true);
    ShowReadout();
}

void MapEditor::ZoomStep(int steps, std::optional<Point> anchor)
{
    // The levels are walked on a local value, so several steps change the view once. Zero steps
    // run neither loop.
    int32_t percent = state_.zoomPercent;
    for (; steps > 0; --steps)
        percent = ZoomLevelAbove(percent);
    for (; steps < 0; ++steps)
        percent = ZoomLevelBelow(percent);
    ZoomTo(percent, anchor);
}

void MapEditor::FitInWindow()
{
    const std::optional<Rect> bounds = picture_->Bounds();
    if (!bounds)
        return;
    // Zeroed here because ZoomTo skips its scroll computation when the fitting zoom is already the
    // current one.
    state_.hScrollPos = 0;
    state_.vScrollPos = 0;
    ZoomTo(FitPercent(bounds->Width(), bounds->Height(), state_.clientWidth, state_.clientHeight),
           Point{0, 0});
}

void MapEditor::SetDevicePixelRatio(double ratio)
{
    const int32_t halfSize = HandleHalfSizeFor(ratio);
    const int32_t markScale = MarkScaleFor(ratio);
    // Ratios that give the same two sizes cause no repaint.
    if (halfSize == state_.handleHalfSize && markScale == state_.markScale)
        return;
    state_.handleHalfSize = halfSize;
    state_.markScale = markScale;
    host_.Invalidate(false);
}
