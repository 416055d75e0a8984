#pragma once
// The image maps of a page as browsers see them, found with the tag tokenizer: its MAP elements
// with their names, spans and AREA tags, and the pictures (IMG, INPUT type=image, OBJECT) whose
// USEMAP names a map. The reader builds maps from this and the write-back finds in it the element
// a map came from, so both see the same page.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/HtmlTokenizer.h"

struct MapElement {
    std::string_view name;  // NAME, else ID, as written; empty when the element has neither
    size_t ordinal = 0;     // place among the elements whose name is the same in any letter case
    ByteSpan startTag;      // "<map ...>"
    ByteSpan nameValue;     // the value of the attribute the name was taken from (empty span: none)
    // The start tag's '<' to the '>' of its end tag, or to the end of the page when it has none.
    ByteSpan span;
    bool closed = false;
    ByteSpan endTag;  // "</map>"; empty (at the span's end) when it has none
    // Its AREA tags in order: between its start and end tag, outside comments and raw text, and not
    // inside a MAP element nested in it.
    std::vector<ByteSpan> areas;
};

struct MapPicture {
    std::string_view mapName;  // the USEMAP value after its '#', raw
    std::string_view src;      // SRC (OBJECT: DATA), raw
};

// How a page closes its tags. Tags written into an XHTML page must be closed as its own are, or an
// XML reader of the page stops at the first one that is not.
struct PageSpelling {
    // The doctype names XHTML, the html tag carries the XHTML namespace, or a start tag of the page
    // is closed with "/>".
    bool xhtml = false;
    // The page's first AREA tag closed with "/>" has no blank in front of the slash.
    bool tightAreaClose = false;
};

struct PageMaps {
    std::vector<MapElement> maps;
    std::vector<MapPicture> pictures;
    PageSpelling spelling;

    // The picture of the first IMG, INPUT or OBJECT naming the map (in any letter case); null when
    // none does.
    const MapPicture* PictureOf(std::string_view mapName) const;
    // The element of that name (in any letter case) and ordinal; null when the page holds none.
    const MapElement* Find(std::string_view name, size_t ordinal) const;

    // By folded name (FoldedName): the first picture, and the elements in order.
    std::unordered_map<std::string, size_t> firstPicture;
    std::unordered_map<std::string, std::vector<size_t>> elementsNamed;
};

// Receives each AREA start tag of a map as the scan meets it: the index of its map in
// PageMaps::maps, and the tag (valid during the call only).
using AreaTagVisitor = std::function<void(size_t mapIndex, const HtmlToken& tag)>;

PageMaps ScanPageMaps(std::string_view text, const AreaTagVisitor& onArea = {});

// ASCII letters folded to lower case: the key under which names are matched.
std::string FoldedName(std::string_view name);
