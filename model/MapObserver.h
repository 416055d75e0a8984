#pragma once
// Told of every change made to a map through its MapDocument, after the change is made.

#include "model/MapChange.h"

class MapObserver {
public:
    virtual ~MapObserver() = default;
    virtual void MapChanged(const MapChange& change) = 0;
    // The map's changed-since-written flag turned without a change of its own being reported:
    // an undo or redo came back to the map as it was last written.
    virtual void WrittenStateChanged() {}
};
