#pragma once
// An observer that keeps every change it is told of, in order, for tests to read back.

#include <vector>

#include "model/MapObserver.h"

class RecordingMapObserver : public MapObserver {
public:
    void MapChanged(const MapChange& change) override { changes.push_back(change); }
    std::vector<MapChange> changes;
};
