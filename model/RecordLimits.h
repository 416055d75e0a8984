#pragma once
// Whether records keep the limits they promise: texts within their capacities, no more polygon
// points than there is room for. The fuzzers check every record the readers make with these.

struct ImageMap;
struct MapArea;

bool AreaWithinLimits(const MapArea& area);
// The map's own texts and every area of its list.
bool MapWithinLimits(const ImageMap& map);
