#pragma once
// The one door through which a map window's map changes: its areas (insert at an index,
// remove, new geometry, new link attributes, clear) and its header. Every change marks the map
// as changed since it was last written and is reported to the observers, which learn what it
// replaced. Reading goes through Map().

#include <cstddef>
#include <vector>

#include "model/ImageMap.h"
#include "model/MapChange.h"

class MapObserver;

class MapDocument {
public:
    MapDocument() = default;
    MapDocument(const MapDocument&) = delete;
    MapDocument& operator=(const MapDocument&) = delete;

    const ImageMap& Map() const { return map_; }
    // The page flags, which the exchange with a page keeps up itself. The areas are not reachable
    // through it.
    ImageMap& Record() { return map_; }

    // Observers stay registered until removed; each must outlive its registration.
    void AddObserver(MapObserver& observer);
    void RemoveObserver(MapObserver& observer);

    // A map read from a page becomes this map's content: name, block name, image file, HTML file,
    // newTextMode, the image location when it is not empty, and its areas in order. It counts as
    // written; nothing is reported.
    void Adopt(ImageMap&& handedOver);
    // The map as it stands, for a record built here (the page reader builds its maps this way).
    ImageMap Release() &&;
    // What a new map window's document makes of a map read from a page: Adopt into a fresh
    // document, then Release. For those that read pages without a window.
    static ImageMap Adopted(ImageMap&& handedOver);

    // index up to AreaCount() (the end). Answers the index used.
    size_t InsertArea(size_t index, MapArea area);
    size_t AppendArea(MapArea area) { return InsertArea(map_.areas_.size(), std::move(area)); }
    // Out-of-range indexes change nothing.
    void RemoveArea(size_t index);
    // The geometry (shape, bounds, radius, points) of geometry; the links stay. Nothing is
    // reported when nothing changes.
    void SetGeometry(size_t index, const MapArea& geometry);
    // The link attributes of links; the geometry stays. Nothing reported when nothing changes.
    void SetLinks(size_t index, const MapArea& links);
    void ClearAreas();
    // The area at from goes to index to of the list, the areas between closing up: the order a
    // browser tries them in. Out-of-range indexes and from == to change nothing.
    void MoveArea(size_t from, size_t to);
    // Each field through the record's cutting setter. Nothing reported when nothing changes.
    void SetHeader(const MapHeader& header);
    // What the picture loaded gives; not a change of the map.
    void SetImageBounds(const Rect& bounds) { map_.imageBounds = bounds; }

    // The first Default area in list order, or a new one appended at the end when there is none.
    size_t FindOrCreateDefaultArea();

    // Carries out change again (redo) or its opposite (undo), through the operations above.
    void Apply(const MapChange& change);
    void Revert(const MapChange& change);

    bool Changed() const { return map_.changedSinceWritten; }
    void MarkWritten() { map_.changedSinceWritten = false; }
    // For the history, which knows when an undo or redo brings the map back to the state it was
    // last written in (changed false) or away from it. Observers hear of it when it turns.
    void SetChangedSinceWritten(bool changed);

private:
    void Report(MapChange& change);
    // Calls notice(observer) for each observer registered, as it stands at that moment.
    template <class Notice>
    void Tell(Notice notice);
    // The area at index (which exists) becomes changed, reported as kind unless it is the same.
    void Replace(size_t index, MapArea changed, MapChange::Kind kind);

    ImageMap map_;
    std::vector<MapObserver*> observers_;
};
