#pragma once
// Reads the map name (USEMAP) and the picture path (SRC) from an IMG line. Fields end at spaces, so
// a quoted value with a space in it is cut at the space, and the last field of a line without a
// line feed is not examined: the scan has always worked that way and pages rely on nothing better.

#include <string_view>

struct ImageMap;

// Sets map.name (cut at its capacity, without the leading '#') and map.imageFile (whole, cut at
// its capacity) when the line names them; imageLocation is left alone.
void ParseImgLine(ImageMap& map, std::string_view line);
