#include "editor/OverlayPainter.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "editor/AreaHandles.h"
#include "editor/AreaViews.h"
#include "editor/DrawingTools.h"
#include "editor/MapWindowState.h"
#include "editor/ZoomScale.h"
#include "editor/ZoomedCopy.h"
#include "image/DrawBitmap.h"
#include "image/Picture.h"
#include "model/AppSettings.h"
#include "model/ImageMap.h"
#include "platform/Canvas.h"

namespace {

constexpr MixMode kOverlayMix = MixMode::NotXorPen;

bool Meets(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The scratch bitmap's canvas, addressed in content coordinates (picture coordinates at
// 100 %): origin is the content pixel at the bitmap's top-left corner, covered the content
// rectangle the bitmap holds. Regions are drawn where they stand, without a moved copy.
class OverlayCanvas {
public:
    OverlayCanvas(Bitmap& bitmap, Point origin)
        : canvas_(bitmap, origin),
          origin_(origin),
          covered_{origin.x, origin.y, origin.x + bitmap.Width(), origin.y + bitmap.Height()}
    {
    }

    const Rect& Covered() const { return covered_; }

    void Outline(const Region& region, int32_t width)
    {
        canvas_.FrameRegion(region, kOverlayColour, width, width, kOverlayMix);
    }
    void Hatch(const Region& region, int32_t scale)
    {
        canvas_.HatchRegion(region, HatchStyle::DiagCross, kOverlayColour, kOverlayMix, scale);
    }
    void Invert(const Region& region) { canvas_.InvertRegion(region); }
    void Line(Point from, Point to, int32_t width)
    {
        canvas_.Line(Local(from), Local(to), kOverlayColour, width, kOverlayMix);
    }
    // Crosshair and circle of half-size hs around h; nothing when it lies off the scratch (a
    // page may put a handle anywhere in the 32-bit range).
    void HandleMark(Point h, int32_t hs)
    {
        const int64_t s = hs;
        if (int64_t{h.x} + s < covered_.left || int64_t{h.x} - s >= covered_.right ||
            int64_t{h.y} + s < covered_.top || int64_t{h.y} - s >= covered_.bottom)
            return;
        const Point c = Local(h);
        canvas_.Line(Point{c.x - hs, c.y}, Point{c.x + hs, c.y}, kOverlayColour, 1, kOverlayMix);
        canvas_.Line(Point{c.x, c.y - hs}, Point{c.x, c.y + hs}, kOverlayColour, 1, kOverlayMix);
        canvas_.EllipseOutline(Rect{c.x - hs, c.y - hs, c.x + hs, c.y + hs}, kOverlayColour, 1, kOverlayMix);
    }

private:
    // Only points near the scratch reach here (the drawn area and handles on it).
    Point Local(Point p) const { return Point{p.x - origin_.x, p.y - origin_.y}; }

    Canvas canvas_;
    Point origin_;
    Rect covered_;
};

// The geometry of the map as the view shows it: at 100 % the views' own regions, zoomed the
// areas scaled to content. Outlines keep their width in screen pixels at every zoom.
class ContentGeometry {
public:
    explicit ContentGeometry(int32_t percent) : percent_(percent) {}

    bool Zoomed() const { return percent_ != kActualSizePercent; }
    Point At(Point picture) const { return Zoomed() ? PictureToContent(picture, percent_) : picture; }
    // A box in content that holds every pixel of the picture box's region.
    Rect BoxOf(const Rect& pictureBox) const
    {
        if (!Zoomed())
            return pictureBox;
        const Rect r = PictureToContent(pictureBox, percent_);
        return Rect{r.left, r.top, r.right == INT32_MAX ? r.right : r.right + 1,
                    r.bottom == INT32_MAX ? r.bottom : r.bottom + 1};
    }
    // The region to draw: pictureRegion itself at 100 %, else the scaled one built in holder.
    const Region& RegionOf(const MapArea& area, const Region& pictureRegion, Region& holder) const
    {
        if (!Zoomed())
            return pictureRegion;
        holder = ContentArea(area, percent_).BuildRegion();
        return holder;
    }

private:
    int32_t percent_;
};

// Handle marks (when shown at all), hatch and inversion of the selected area.
void DrawDecoration(OverlayCanvas& canvas, const ContentGeometry& view, const MapArea& area,
                    const Region& region, int32_t handleHalfSize, int32_t markScale)
{
    if (appSettings.drawHandles != 0) {
        const int count = HandleCount(area);
        for (int i = 0; i < count; ++i) {
            // The floating vertex left on a polygon's last click repeats the one before it; its
            // mark would cancel the other one out.
            if (area.shape == AreaShape::Poly && i >= 1 &&
                area.points[size_t(i)] == area.points[size_t(i - 1)])
                continue;
            canvas.HandleMark(view.At(HandlePoint(area, i)), handleHalfSize);
        }
    }
    canvas.Hatch(region, markScale);
    if (appSettings.invertAreas != 0)
        canvas.Invert(region);
}

void DrawDrawnArea(OverlayCanvas& canvas, const ContentGeometry& view, const DrawnArea& drawn)
{
    if (drawn.region) {
        if (!view.Zoomed()) {
            canvas.Outline(*drawn.region, drawn.frameWidth);
        } else if (drawn.area.shape == AreaShape::Poly) {
            // The open polygon's region runs through the floating vertex after the placed ones.
            std::vector<Point> vertices;
            for (int32_t i = 0; i <= drawn.pointCount && i < MapArea::MaxPoints; ++i)
                vertices.push_back(view.At(drawn.vertices[size_t(i)]));
            canvas.Outline(Region::FromPolygon(vertices.data(), int32_t(vertices.size())), drawn.frameWidth);
        } else {
            Region holder;
            canvas.Outline(view.RegionOf(drawn.area, *drawn.region, holder), drawn.frameWidth);
        }
    }
    if (IsFirstEdgeShown(drawn))
        canvas.Line(view.At(drawn.vertices[0]), view.At(drawn.vertices[1]), drawn.frameWidth);
}

}  // namespace

Bitmap* OverlayPainter::ScratchFor(const Bitmap& picture, int32_t width, int32_t height)
{
    if (!scratch_ || scratch_->Width() != width || scratch_->Height() != height ||
        scratch_->Depth() != picture.Depth()) {
        scratch_.reset();
        scratch_ = Bitmap::Create(width, height, picture.Depth());
        if (!scratch_)
            return nullptr;
    }
    if (scratch_->ColorTable() != picture.ColorTable())
        scratch_->SetColorTable(picture.ColorTable());
    if (picture.HasBitFields())
        scratch_->SetBitFields(picture.Masks());
    else
        scratch_->ClearBitFields();
    return &*scratch_;
}

void OverlayPainter::Paint(DrawTarget& target, const Picture& picture, const ImageMap& map,
                           const AreaViews& views, const MapWindowState& state)
{
    const Rect client{0, 0, state.clientWidth, state.clientHeight};
    const Bitmap* bitmap = picture.Surface() != nullptr ? picture.GetBitmap() : nullptr;
    if (bitmap == nullptr) {
        target.FillBackground(client);
        return;
    }
    const ContentGeometry view(state.zoomPercent);
    const int32_t contentWidth = ContentExtent(bitmap->Width(), state.zoomPercent);
    const int32_t contentHeight = ContentExtent(bitmap->Height(), state.zoomPercent);
    // The visible part of the content, its copy widened left and up to a multiple of the hatch's
    // period (8 pixels, times the mark scale), so that the hatch stays put on the content as it
    // scrolls.
    const int32_t period = 8 * std::max(state.markScale, 1);
    const Point origin{std::max(state.hScrollPos, 0) / period * period,
                       std::max(state.vScrollPos, 0) / period * period};
    const int32_t right =
        int32_t(std::min<int64_t>(int64_t{state.hScrollPos} + state.clientWidth, contentWidth));
    const int32_t bottom =
        int32_t(std::min<int64_t>(int64_t{state.vScrollPos} + state.clientHeight, contentHeight));
    Bitmap* scratch = right > origin.x && bottom > origin.y && state.hScrollPos >= 0 && state.vScrollPos >= 0
                          ? ScratchFor(*bitmap, right - origin.x, bottom - origin.y)
                          : nullptr;
    if (scratch == nullptr) {
        if (view.Zoomed())
            target.FillBackground(client);
        else
            picture.Draw(target, client.left, client.top, client.Width(), client.Height(), state.hScrollPos,
                         state.vScrollPos);
        return;
    }
    if (view.Zoomed())
        CopyZoomed(*scratch, *bitmap, origin, state.zoomPercent);
    else
        Canvas(*scratch).CopyFrom(*bitmap, origin, scratch->Bounds());
    OverlayCanvas canvas(*scratch, origin);
    const std::vector<MapArea>& areas = map.Areas();
    Region holder;
    for (size_t i = 0; i < views.size() && i < areas.size(); ++i) {
        if (Meets(view.BoxOf(views[i].box), canvas.Covered()))
            canvas.Outline(view.RegionOf(areas[i], views[i].region, holder), views[i].frameWidth);
    }
    if (state.dragMode == DragMode::Drawing) {
        if (state.drawing)
            DrawDrawnArea(canvas, view, *state.drawing);
    } else {
        // The chosen area shows its decoration except while it is moved or resized; the hovered
        // one shows its own beside it, once: drawn twice, the raster operation would undo it.
        const bool chosenDragged = state.dragMode != DragMode::None && state.selected == state.chosen;
        const int32_t chosen = chosenDragged ? -1 : state.chosen;
        const int32_t hovered = state.marksShown && state.selected != chosen ? state.selected : -1;
        for (const int32_t shown : {chosen, hovered}) {
            if (shown < 0 || size_t(shown) >= areas.size())
                continue;
            const size_t i = size_t(shown);
            DrawDecoration(canvas, view, areas[i], view.RegionOf(areas[i], views[i].region, holder),
                           state.handleHalfSize, state.markScale);
        }
    }
    DrawBitmap(target, *scratch, client.left, client.top, client.Width(), client.Height(),
               state.hScrollPos - origin.x, state.vScrollPos - origin.y);
}
