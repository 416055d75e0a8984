#pragma once
// Writing a map back into its page as an edit of the page: the text replaced is exactly the span of
// the map's MAP element, and inside it every area the user did not change keeps its source text
// byte for byte (AreaMatchesSource), whatever is not an AREA tag (comments, other tags, text,
// template lines) stays where it is, changed areas are written in the writer's format, new ones go
// in after the area before them on a line of their own with its indentation, and deleted ones go
// with their line when the line held nothing else. A map nobody changed gives back its span as it
// is, so a page written back unchanged is the same page.

#include <string>
#include <string_view>
#include <vector>

#include "model/HtmlStyle.h"
#include "model/PageMapScan.h"

struct ImageMap;

struct MapWriteBack {
    ByteSpan replaced;  // the element's span in the page
    std::string text;   // what goes in its place
    // The tag each area of the map has in text, in list order (empty for an area written as no tag),
    // and the map's name and ordinal there: its sources once the edit is made (AdoptWrittenSource).
    std::vector<std::string> areaTags;
    size_t ordinal = 0;

    bool Changes(std::string_view page) const { return page.substr(replaced.begin, replaced.Size()) != text; }
};

// The edit that writes map into element, a MAP element of page as scanned into scan. When
// map.headerChanges asks for the IMG header and no picture tag of the page names the map with its
// current name and SRC, the header goes in front of the element, as the clipboard text carries it.
// Changed and new areas are written in style, except in an XHTML page (PageSpelling), which takes
// them in the XHTML style whatever style is chosen, closed with "/>" as its own AREA tags are.
MapWriteBack WriteBackMap(std::string_view page, const PageMaps& scan, const MapElement& element,
                          const ImageMap& map, HtmlStyle style = HtmlStyle::Classic);

// The style tags written into a page take: an XHTML page's own (PageSpelling), whatever style is
// chosen for new pages; the chosen one in any other page.
HtmlStyle PageStyle(const PageSpelling& spelling, HtmlStyle chosen);

// The element of page the map was read from (or last written into): its name in the page and
// ordinal; null for a map that has none there.
const MapElement* ElementOfMap(const PageMaps& scan, const ImageMap& map);

// After the edit went into the page (or the page was found to hold the map as it is): the map's
// sources are what it now holds there, and the map counts as written.
void AdoptWrittenSource(ImageMap& map, const MapWriteBack& written);

struct MapEdit {
    ImageMap* map = nullptr;
    MapWriteBack written;
};

// The write-backs of every map of maps into page on one scan: the maps that change nothing adopt
// their sources at once; the edits of the others come back from the page's end to its start, none
// overlapping the next, so each can be made in turn and every span is still where the scan found
// it. The maps the scan holds no element for, and those of elements nested in another one's,
// are added to later, to be written one by one.
std::vector<MapEdit> PlanWriteBacks(std::string_view page, const std::vector<ImageMap*>& maps,
                                    HtmlStyle style, std::vector<ImageMap*>& later);

// page with every map of maps that ElementOfMap finds written back (and its sources adopted);
// maps it does not find are left out.
std::string WriteBackMaps(std::string_view page, const std::vector<ImageMap*>& maps,
                          HtmlStyle style = HtmlStyle::Classic);
