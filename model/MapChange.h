#pragma once
// One change made to a map through its MapDocument, with what it replaced: enough to tell an
// observer what happened and to undo it.

#include <cstddef>
#include <vector>

#include "model/ImageMap.h"
#include "model/MapArea.h"

struct MapChange {
    enum class Kind {
        Inserted,  // after is the area now at index
        Removed,   // before is the area that was at index
        Geometry,  // the area at index: its geometry changed from before to after
        Links,     // the area at index: its link attributes changed from before to after
        Cleared,   // every area went: cleared holds them in order
        Header,    // the header changed from headerBefore to headerAfter
        Moved,     // the area at index (after) went to index to, the others closing up
    };
    Kind kind = Kind::Inserted;
    size_t index = 0;
    size_t to = 0;  // Moved only
    MapArea before;
    MapArea after;
    std::vector<MapArea> cleared;
    MapHeader headerBefore;
    MapHeader headerAfter;
    // The map stood as it was last written just before this change: the history keeps that
    // place so that undoing back to it shows the map as unchanged again.
    bool leftWritten = false;
};
