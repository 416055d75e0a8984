#pragma once
// Whether records keep the limits they promise: texts within their capacities. The fuzzers check every record
// the readers make with these.

struct ImageMap;
struct MapArea;

bool AreaWithinLimits(const MapArea& area);
// The map's own texts and every area of its list.
bool MapWithinLimits(const ImageMap& map);
