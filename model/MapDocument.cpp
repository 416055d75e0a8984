/*
 * Carries out the changes to one map and tells the registered observers about them. An operation
 * checks its indexes, alters the map and records what was there before and after in a MapChange;
 * Report then sets the changed flag and passes the record on through Tell. An insertion that
 * nobody watches skips the record. Apply and Revert go through the same operations, so an undo or
 * redo is itself reported as a change. Adopt and Release move a whole record in and out without a
 * notice.
 */
#include "model/MapDocument.h"

#include "model/MoveElement.h"

#include "model/MapObserver.h"

void MapDocument::AddObserver(MapObserver& observer)
{
    // Registering twice has no effect, so an observer hears of each change once and a single
    // removal is enough.
    if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end())
        observers_.push_back(&observer);
}

void MapDocument::RemoveObserver(MapObserver& observer)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

void MapDocument::Adopt(ImageMap&& handedOver)
{
    // Fields not taken over here, such as imageBounds, keep the value this document already had.
    map_.name = std::move(handedOver.name);
    map_.blockName = std::move(handedOver.blockName);
    map_.source = handedOver.source;
    map_.imageFile = std::move(handedOver.imageFile);
    map_.htmlFile = std::move(handedOver.htmlFile);
    map_.newTextMode = handedOver.newTextMode;
    if (!handedOver.imageLocation.empty())
        map_.imageLocation = std::move(handedOver.imageLocation);
    map_.areas_ = std::move(handedOver.areas_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    handedOver.areas_.clear();
    map_.changedSinceWritten = false;
}

ImageMap MapDocument::Release() &&
{
    // A record built area by area holds up to twice the room its areas take; it is handed on to be
    // kept (a page of a hundred thousand areas), so it keeps only their room.
    map_.areas_.shrink_to_fit();
    return std::move(map_);
}

ImageMap MapDocument::Adopted(ImageMap&& handedOver)
{
    MapDocument document;
    document.Adopt(std::move(handedOver));
    return std::move(document).Release();
}

template <class Notice>
void MapDocument::Tell(Notice notice)
{
    // An observer may leave the list while it is told.
    const std::vector<MapObserver*> observers = observers_;
    // The walk runs over the copy, and the live list is asked again before each call: an observer
    // removed by an earlier one is skipped, and one added meanwhile first hears of the next
    // notice.
    for (MapObserver* observer : observers) {
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
            notice(*observer);
    }
}

void MapDocument::Report(MapChange& change)
{
    // This must be read before the flag is set. After a write the first change gets leftWritten
    // true and the ones after it false, until the map counts as written again.
    change.leftWritten = !map_.changedSinceWritten;
    map_.changedSinceWritten = true;
    Tell([&change](MapObserver& observer) { observer.MapChanged(change); });
}

void MapDocument::SetChangedSinceWritten(bool changed)
{
    if (map_.changedSinceWritten == changed)
        return;
    map_.changedSinceWritten = changed;
    Tell([](MapObserver& observer) { observer.WrittenStateChanged(); });
}

size_t MapDocument::InsertArea(size_t index, MapArea area)
{
    // An index past the end is pulled back to it: with 3 areas, 7 becomes 3 and the area is
    // appended.
    index = std::min(index, map_.areas_.size());
    map_.areas_.insert(map_.areas_.begin() + std::ptrdiff_t(index), std::move(area));
    if (observers_.empty()) {
        // A document nobody watches (the page reader builds its maps in one) makes no copy of the
        // area for a notice no one reads: a page may hold a hundred thousand areas.
        map_.changedSinceWritten = true;
        return index;
    }
    MapChange change;
    change.kind = MapChange::Kind::Inserted;
    change.index = index;
    change.after = map_.areas_[index];
    Report(change);
    return index;
}

void MapDocument::RemoveArea(size_t index)
{
    if (index >= map_.areas_.size())
        return;
    MapChange change;
    change.kind = MapChange::Kind::Removed;
    change.index = index;
    change.before = std::move(map_.areas_[index]);
    map_.areas_.erase(map_.areas_.begin() + std::ptrdiff_t(index));
    Report(change);
}

void MapDocument::SetGeometry(size_t index, const MapArea& geometry)
{
    if (index >= map_.areas_.size())
        return;
    // The edit is made on a copy, so Replace can compare it with the untouched area and still has
    // the old state to report.
    MapArea changed = map_.areas_[index];
    changed.TakeGeometry(geometry);
    Replace(index, std::move(changed), MapChange::Kind::Geometry);
}

void MapDocument::SetLinks(size_t index, const MapArea& links)
{
    if (index >= map_.areas_.size())
        return;
    MapArea changed = map_.areas_[index];
    // The setters cut each text to its capacity, which TakeLinks would not do. Text that differs
    // only beyond the cut therefore counts as no change.
    changed.SetUrl(links.url);
    changed.SetAlt(links.alt);
    changed.SetTarget(links.target);
    changed.SetTitle(links.title);
    changed.SetOther(links.other);
    Replace(index, std::move(changed), MapChange::Kind::Links);
}

void MapDocument::Replace(size_t index, MapArea changed, MapChange::Kind kind)
{
    MapArea& area = map_.areas_[index];
    if (changed == area)
        return;
    MapChange change;
    change.kind = kind;
    change.index = index;
    // The old area has to be moved out before the new one is moved in, or before would hold the
    // new state.
    change.before = std::move(area);
    area = std::move(changed);
    change.after = area;
    Report(change);
}

void MapDocument::MoveArea(size_t from, size_t to)
{
    std::vector<MapArea>& areas = map_.areas_;
    if (from >= areas.size() || to >= areas.size() || from == to)
        return;
    MapChange change;
    change.kind = MapChange::Kind::Moved;
    change.index = from;
    change.to = to;
    change.after = areas[from];
    MoveElement(areas, from, to);
    Report(change);
}

void MapDocument::ClearAreas()
{
    if (map_.areas_.empty())
        return;
    MapChange change;
    change.kind = MapChange::Kind::Cleared;
    change.cleared = std::move(map_.areas_);
    map_.areas_.clear();
    Report(change);
}

void MapDocument::SetHeader(const MapHeader& header)
{
    // Both sides are taken from the map itself, so the comparison sees the header as stored after
    // cutting, not as it was passed in.
    const MapHeader before = map_.Header();
    map_.SetName(header.name);
    map_.SetImageFile(header.imageFile);
    map_.SetImageLocation(header.imageLocation);
    map_.SetHtmlFile(header.htmlFile);
    const MapHeader after = map_.Header();
    if (after == before)
        return;
    MapChange change;
    change.kind = MapChange::Kind::Header;
    change.headerBefore = before;
    change.headerAfter = after;
    Report(change);
}

size_t MapDocument::FindOrCreateDefaultArea()
{
    for (size_t i = 0; i < map_.areas_.size(); ++i) {
        if (map_.areas_[i].shape == AreaShape::Default)
            return i;
    }
    MapArea area;
    area.SetShapeDefault();
    // Creating the area is an ordinary insertion: it marks the map as changed and is reported.
    return AppendArea(std::move(area));
}

void MapDocument::Apply(const MapChange& change)
{
    switch (change.kind) {
    case MapChange::Kind::Inserted: InsertArea(change.index, change.after); break;
    case MapChange::Kind::Removed: RemoveArea(change.index); break;
    case MapChange::Kind::Geometry: SetGeometry(change.index, change.after); break;
    case MapChange::Kind::Links: SetLinks(change.index, change.after); break;
    case MapChange::Kind::Cleared: ClearAreas(); break;
    case MapChange::Kind::Header: SetHeader(change.headerAfter); break;
    case MapChange::Kind::Moved: MoveArea(change.index, change.to); break;
    }
}

void MapDocument::Revert(const MapChange& change)
{
    // The indexes in a change are those of the list when it was made, so changes have to be
    // reverted newest first, each on the state it left behind.
    switch (change.kind) {
    case MapChange::Kind::Inserted: RemoveArea(change.index); break;
    case MapChange::Kind::Removed: InsertArea(change.index, change.before); break;
    case MapChange::Kind::Geometry: SetGeometry(change.index, change.before); break;
    case MapChange::Kind::Links: SetLinks(change.index, change.before); break;
    case MapChange::Kind::Cleared:
        // The areas are appended in their old order, which restores the list only if it is empty,
        // as it was right after the clearing. Each one is reported as an insertion of its own.
        for (const MapArea& area : change.cleared)
            AppendArea(area);
        break;
    case MapChange::Kind::Header: SetHeader(change.headerBefore); break;
    // The way back swaps the two indexes: A B C with 0 moved to 2 gives B C A, and moving 2 to 0
    // gives A B C again.
    case MapChange::Kind::Moved: MoveArea(change.to, change.index); break;
    }
}
