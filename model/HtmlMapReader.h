#pragma once
// Finds the image maps of an HTML page as browsers see them (PageMapScan): every MAP element opens,
// in file order, named by its NAME (else its ID), with the picture of the first IMG, INPUT or
// OBJECT whose USEMAP names it (none when no tag does) and the AREA tags inside it. Every value
// read keeps its whole text; the map and each area remember where in the page they came from
// (PageSource), which the write-back uses to change only what the user changed.
//
// The windows a map opens in belong to the shell, so both steps that need one are handed in.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct ImageMap;

// Receives a map found in a page, areas and all. A new map window adopts it; when no window can be
// made the receiver lets it go.
using MapWindowCreator = std::function<void(std::unique_ptr<ImageMap> map)>;

// True when a map window already shows the map read (its page and its MAP element: see
// SameMapOfPage).
using MapWindowLookup = std::function<bool(const ImageMap& map)>;

// Hostile pages cannot exhaust memory: a read stops once it has made this many areas or maps, and
// the report says how many it left out. A write-back never drops what was not read.
inline constexpr size_t kMaxAreasPerRead = 200000;
inline constexpr size_t kMaxMapsPerRead = 100000;

struct PageReadReport {
    bool readable = false;
    std::string error;        // why the file could not be read
    size_t mapsRead = 0;      // maps handed on (or found to be open already)
    size_t mapsLeftOut = 0;   // beyond kMaxMapsPerRead
    size_t areasLeftOut = 0;  // beyond kMaxAreasPerRead
    explicit operator bool() const { return readable; }
};

// The title of a map window: the map's name and the HTML file's name with its extension, "%s - %s".
// A map that is not the first of its name in the page (which browsers use) says which one it is:
// "%s (2) - %s".
std::string MapWindowTitle(std::string_view mapName, std::string_view htmlFile, size_t ordinal = 0);
std::string MapWindowTitle(const ImageMap& map);

// Whether two records are the same MAP element of the same page: the page's path (compared as
// given: callers hand in canonical paths), the name the element carries and its ordinal.
bool SameMapOfPage(const ImageMap& a, const ImageMap& b);

// The page's text as the reader and the text window see it: decoded (UTF-8, or else
// Windows-1252) with every line end (CR LF, LF, a lone CR) made one LF.
std::string PageTextOf(std::string_view bytes);

// "Open Html File": each map found goes to createWindow at once, in file order. Not readable (and
// nothing created) when the file cannot be read, or its path is longer than a map's htmlFile holds
// (ImageMap::HtmlFileFits).
PageReadReport OpenMapsFromHtmlFile(const std::string& path, const MapWindowCreator& createWindow);

// "Re-Load Maps" (and "Open Html File" of a page already open): every map is collected first; then
// each one that isWindowOpen finds is destroyed with its areas, and each other one goes to
// createWindow.
PageReadReport ReloadMapsFromHtmlFile(const std::string& path, const MapWindowCreator& createWindow,
                                      const MapWindowLookup& isWindowOpen);

// The same two reads over a page's text already in memory (PageTextOf, or any text whose write-back
// is wanted in the same form); path becomes each map's htmlFile.
PageReadReport OpenMapsFromHtmlText(std::string_view text, const std::string& path,
                                    const MapWindowCreator& createWindow);
PageReadReport ReloadMapsFromHtmlText(std::string_view text, const std::string& path,
                                      const MapWindowCreator& createWindow,
                                      const MapWindowLookup& isWindowOpen);

// OpenMapsFromHtmlText of a file's bytes: PageTextOf(bytes).
PageReadReport OpenMapsFromHtmlBytes(std::string_view bytes, const std::string& path,
                                     const MapWindowCreator& createWindow);
