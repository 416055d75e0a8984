#pragma once
// Where a map and its areas came from in their page. The write-back keeps what the user did not
// change byte for byte by comparing an area's values with what its source tag reads as, so nothing
// here has to follow the edits: it is set by the reader and by each write-back, and only read
// otherwise.

#include <cstddef>

#include "model/CompactText.h"

struct AreaSource {
    // The AREA tag as the page holds it, '<' to '>'; empty for an area that did not come from a page.
    // Its COORDS value as written (SourceCoords) holds every point of a polygon and any text that
    // is not a number, so a change of another attribute writes the outline back as it was.
    CompactText tag;

    friend bool operator==(const AreaSource&, const AreaSource&) = default;
};

struct MapSource {
    // The MAP element's place among the page's MAP elements of the same name (NAME, else ID, in
    // any letter case): 0 for the first, the one browsers use. With ImageMap::NameInPage it names
    // the element the map is written back into.
    size_t ordinal = 0;
    // How many of the element's AREA tags were read into areas: the first ones. The tags after them
    // (a page beyond the reader's limits) are not the map's, and a write-back leaves them alone.
    size_t areasRead = 0;
    bool fromPage = false;

    friend bool operator==(const MapSource&, const MapSource&) = default;
};
