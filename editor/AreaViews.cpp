/*
 * Caches a region, its box and a frame width for each area, in the document's order. Rebuild fills
 * the list from a map, and MapChanged then keeps it level by index. The indices are used
 * unchecked, so the views must match the map before a notice arrives, and every notice must be
 * applied once and in order.
 */
#include "editor/AreaViews.h"

#include "model/MoveElement.h"

#include "model/AppSettings.h"
#include "model/ImageMap.h"

AreaView AreaViews::ViewOf(const MapArea& area, int32_t frameWidth)
{
    AreaView view;
    view.region = area.BuildRegion();
    view.box = view.region.Box();
    view.frameWidth = frameWidth;
    return view;
}

// Gives every area the configured border width, dropping any width a view had before.
void AreaViews::Rebuild(const ImageMap& map)
{
    views_.clear();
    views_.reserve(map.Areas().size());
    for (const MapArea& area : map.Areas())
        views_.push_back(ViewOf(area, appSettings.borderSize));
}

void AreaViews::MapChanged(const MapChange& change)
{
    switch (change.kind) {
    case MapChange::Kind::Inserted: {
        // A positive nextFrameWidth_ applies to one insertion only; it is then zeroed, so later
        // areas get the configured width again.
        const int32_t width = nextFrameWidth_ > 0 ? nextFrameWidth_ : appSettings.borderSize;
        nextFrameWidth_ = 0;
        views_.insert(views_.begin() + std::ptrdiff_t(change.index), ViewOf(change.after, width));
        break;
    }
    case MapChange::Kind::Removed: views_.erase(views_.begin() + std::ptrdiff_t(change.index)); break;
    case MapChange::Kind::Geometry:
        // The region is built anew, but the area keeps the frame width it had.
        views_[change.index] = ViewOf(change.after, views_[change.index].frameWidth);
        break;
    case MapChange::Kind::Cleared: views_.clear(); break;
    case MapChange::Kind::Moved: MoveElement(views_, change.index, change.to); break;
    // Neither changes an area's shape, so the cached regions still hold.
    case MapChange::Kind::Links:
    case MapChange::Kind::Header: break;
    }
}
