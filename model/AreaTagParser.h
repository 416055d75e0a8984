#pragma once
// Fills one area from one AREA tag, read as browsers read it: attributes by their exact names in
// any letter case (the first of a name counts), shape keywords with the aliases browsers accept
// (rect/rectangle, circle/circ, poly/polygon, default; a missing or unknown one is rect), and
// coordinates as numbers separated by commas and/or spaces. Every value is kept whole and raw
// (character references as written): the field capacities cut only what the user types or draws.
// Every other attribute goes into the area's `other` text, as written, in order.

#include <string_view>

struct HtmlToken;
struct MapArea;

// Reads the AREA start tag token of text (its values point into text). The area's source keeps the
// tag's text, COORDS value and all. A polygon keeps all its points (up to 100 000; any further ones
// stay in the source's coordinates). A coordinate that is not a number (a template's code) is
// skipped, and a fraction counts by its whole part.
void ReadAreaTag(MapArea& area, const HtmlToken& tag, std::string_view text);

// ReadAreaTag of the first AREA tag in text; an area left as it was when text holds none.
void ParseAreaTag(MapArea& area, std::string_view text);

// Whether the area's values (shape, geometry, HREF, ALT, TARGET, TITLE, other attributes) are
// those its source tag reads as: an area the user did not change. False without a source tag.
bool AreaMatchesSource(const MapArea& area);

// Whether the shape and geometry are those of the source tag, so that its COORDS text still says
// where the area is.
bool GeometryMatchesSource(const MapArea& area);

// Makes tag (an AREA tag's text) the area's source, as if the area had been read from it.
void SetAreaSource(MapArea& area, std::string_view tag);

// The COORDS value of the area's source tag as written (raw, the first COORDS of the tag), a view
// into the tag; empty without a source tag or COORDS. Read from the tag each time rather than
// kept beside it: a page of many areas would hold every outline twice.
std::string_view SourceCoords(const MapArea& area);
