#pragma once
// Finds the image maps of an HTML page. A line-oriented scanner, not an HTML parser: an IMG line is
// one that contains USEMAP (or usemap); its map's block starts at a line that begins, after any
// indentation, with "<MAP" in any letter case and contains the map's name, and it ends at a line
// containing "/MAP" (or "/map"). Every block line containing "AREA" (or "area") becomes an area,
// except the comment this program writes after the MAP start tag (it holds the map's name).
// Blocks are searched from the start of the file, so a block may stand before or after its IMG tag,
// and each IMG line yields one map, in file order.
//
// The windows a map opens in belong to the shell, so both steps that need one are handed in.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct ImageMap;

// Receives a map found in a page (a temporary record whose list does not own its areas). A new map
// window adopts it; when no window can be made the receiver hands it to ImageMap::DiscardTemporary,
// which destroys its areas with it.
using MapWindowCreator = std::function<void(std::unique_ptr<ImageMap> map)>;

// True when a map window ("OneMap") with exactly this title is open.
using MapWindowLookup = std::function<bool(const std::string& title)>;

// Hostile pages cannot exhaust memory: a read stops quietly once it has made this many areas or maps.
// A page of nameless IMG lines makes one map per line, each collecting every block of the page, so
// a few kilobytes could otherwise ask for millions of areas. Real pages stay far below: every map
// opens a window of its own, and a page of 10 000 maps with an area each reads whole.
inline constexpr size_t kMaxAreasPerRead = 200000;
inline constexpr size_t kMaxMapsPerRead = 100000;

// The title of a map window: the map's name and the HTML file's name with its extension, "%s - %s".
std::string MapWindowTitle(std::string_view mapName, std::string_view htmlFile);

// "Open Html File": each map found goes to createWindow at once, in file order. False (and nothing
// created) when the file cannot be read, or its path is longer than a map's htmlFile holds
// (ImageMap::HtmlFileFits).
bool OpenMapsFromHtmlFile(const std::string& path, const MapWindowCreator& createWindow);

// "Re-Load Maps": every map is collected first; then each one whose window title (MapWindowTitle,
// or the same followed by "*") is already open is destroyed with its areas, and each other one goes
// to createWindow. False (and nothing created) when the file cannot be read or its path does not fit.
bool ReloadMapsFromHtmlFile(const std::string& path, const MapWindowCreator& createWindow,
                            const MapWindowLookup& isWindowOpen);

// The same two reads over a file's bytes already in memory; path becomes each map's htmlFile.
void OpenMapsFromHtmlBytes(std::string_view bytes, const std::string& path, const MapWindowCreator& createWindow);
void ReloadMapsFromHtmlBytes(std::string_view bytes, const std::string& path, const MapWindowCreator& createWindow,
                             const MapWindowLookup& isWindowOpen);
