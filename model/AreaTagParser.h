#pragma once
// Fills one area from one AREA line of an HTML page. Not an HTML parser: the known attributes
// (SHAPE, COORDS, HREF, TITLE, ALT, TARGET, each spelt in upper or in lower case) are found as plain
// substrings of what is left of the line, in that order, and removed from it; what remains becomes
// the area's `other` text. So an attribute may stand anywhere, and a name inside an earlier value
// is taken for the attribute (an onClick value ALTER() before ALT=x leaves `onClick="` behind).

#include <string_view>

struct MapArea;

// Without SHAPE the area keeps shape None and empty fields. Every text is cut at its capacity and
// at most MapArea::MaxPoints polygon points are kept (the first ones).
void ParseAreaTag(MapArea& area, std::string_view line);
