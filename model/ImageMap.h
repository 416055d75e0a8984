#pragma once
// One client-side image map as a plain value: its header (name, picture, HTML file, image
// location), the ordered list of its areas and the flags that tie it to an HTML page.
//
// The areas change only through the map's MapDocument, which tells its observers of every
// change; the exchange with a page sets the page flags here directly. A map knows nothing of the
// windows that show it: the window layer links them (the map window owns its document).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/MapArea.h"
#include "model/PageSource.h"
#include "platform/Geometry.h"

class MapDocument;

// Bits of ImageMap::headerChanges.
namespace HeaderChange {
inline constexpr int16_t MapName = 1;
inline constexpr int16_t HtmlFile = 2;
inline constexpr int16_t ImageFile = 4;
}  // namespace HeaderChange

// How a new HTML text window opened for a map fills itself (ImageMap::newTextMode).
namespace NewTextMode {
inline constexpr int32_t LoadHtmlFile = 0;
inline constexpr int32_t BuildNewPage = 1;
inline constexpr int32_t LoadAndAskToPaste = 2;
}  // namespace NewTextMode

// The fields Map Properties edits.
struct MapHeader {
    std::string name;
    std::string imageFile;
    std::string imageLocation;
    std::string htmlFile;
    friend bool operator==(const MapHeader&, const MapHeader&) = default;
};

struct ImageMap {
    std::string name;  // at most TextCapacity::MapName characters
    // The name the map's block in its page carries, which a rename does not change until the map is
    // written back there; empty while the map has no block of its own there yet.
    std::string blockName;
    std::string imageFile;      // the picture's full path
    std::string imageLocation;  // put in front of the picture's file name in SRC
    std::string htmlFile;       // the HTML file that holds the map
    int32_t replaceBlock = 0;
    Rect imageBounds;           // (0, 0, width, height) once a picture is loaded
    int16_t headerChanges = 0;  // HeaderChange bits; > 0 makes the next copy carry the IMG header
    int32_t newTextMode = NewTextMode::LoadHtmlFile;
    MapSource source;  // the MAP element of htmlFile the map was read from, if any
    // The map changed since it was last written (to its page, to the clipboard, into a new page).
    // Its document sets it with every change; whoever writes the map clears it.
    bool changedSinceWritten = false;

    const std::vector<MapArea>& Areas() const { return areas_; }
    int32_t AreaCount() const { return int32_t(areas_.size()); }

    // The name to look for on the MAP start line of the map's block in its page.
    const std::string& NameInPage() const { return blockName.empty() ? name : blockName; }

    MapHeader Header() const { return MapHeader{name, imageFile, imageLocation, htmlFile}; }

    // Whether path fits htmlFile whole. A longer path names a real file all the same, and cut it
    // would name another one, which a page's closing exchange would then write; so the paths of
    // real files (a page opened, a file chosen to save into) are refused where they enter, never
    // cut. Only typed text (Map Properties) and SRC values read from a page take the plain cut.
    static bool HtmlFileFits(std::string_view path);

    // Where each area now stands in its page, in list order: the AREA tag a write-back or a paste
    // put there (empty for none). Only the areas' sources change; what the user edits does not,
    // so this is no change of the map and nobody is told.
    void SetAreaSourceTags(const std::vector<std::string>& tags);

    // Text setters that cut at the field's capacity.
    void SetName(std::string_view text);
    void SetImageFile(std::string_view text);
    void SetImageLocation(std::string_view text);
    void SetHtmlFile(std::string_view text);

private:
    friend class MapDocument;
    std::vector<MapArea> areas_;  // in the order made or read: written and hit-tested in this order
};
