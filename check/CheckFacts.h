#pragma once
// What the map checker looks at: plain facts about a page's maps, areas and IMG tags, filled either
// from a page's text (PageFactsReader) or from a map window's record (RecordFacts). The checker
// itself knows neither source.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/AreaShape.h"

struct PictureSize {
    int64_t width = 0;
    int64_t height = 0;
};

struct AreaFacts {
    AreaShape shape = AreaShape::Rect;  // as browsers take it: no SHAPE, or one they do not know, is Rect
    std::string shapeText;              // as written; empty without a SHAPE attribute
    bool shapeKnown = true;             // false: SHAPE holds a word browsers do not know
    std::string coordsText;             // as written
    bool hasHref = false;
    std::string href;
    bool hasNoHref = false;
    bool hasAlt = false;
    std::string alt;
    size_t line = 0;    // 1-based line of the AREA tag in its page; 0 when unknown
    size_t number = 0;  // 1-based position in its map (a record: in its area list);
                        // 0 means its position among these facts
};

struct MapFacts {
    std::string name;
    size_t line = 0;
    std::vector<AreaFacts> areas;
    // The size the areas' coordinates refer to: the picture's, once known.
    std::optional<PictureSize> picture;
};

// An IMG (or another element with USEMAP) that uses a map.
struct ImgFacts {
    std::string usemap;  // as written, '#' included
    std::string src;
    bool hasAlt = false;
    std::string alt;
    std::optional<std::string> width;  // the WIDTH and HEIGHT attributes as written
    std::optional<std::string> height;
    size_t line = 0;
};

struct PageFacts {
    std::string path;            // the page's file, for finding pictures beside it
    std::vector<MapFacts> maps;  // in page order
    std::vector<ImgFacts> imgs;  // in page order
};
