#pragma once
// Told of every change made to a map through its MapDocument, after the change is made.

#include "model/MapChange.h"

class MapObserver {
public:
    virtual ~MapObserver() = default;
    virtual void MapChanged(const MapChange& change) = 0;
};
