#pragma once
// The findings about one map's areas: ALT, HREF and NOHREF, coordinates, degenerate shapes, areas
// outside the picture, areas earlier ones cover, areas after a default area.

#include <vector>

#include "check/CheckFacts.h"
#include "check/Finding.h"

// Appends the findings of map (the mapIndex-th map of its page, 1-based) to findings, in area order.
void CheckMapAreas(const MapFacts& map, size_t mapIndex, std::vector<Finding>& findings);

// "map "nav"": how messages name a map.
std::string MapReference(const MapFacts& map);
