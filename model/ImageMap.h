#pragma once
// One client-side image map together with the map window that edits it: name, picture, HTML file,
// the ordered list of its areas and the flags that tie it to an HTML text window.
//
// Ownership: a map owns its picture, its areas list and every area in that list (appended with
// tag 1). A temporary map made by the HTML reader has a list that does not own its areas: they are
// handed on to a window's own map by Adopt.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "editor/MapWindowState.h"
#include "image/Picture.h"
#include "model/AppSettings.h"
#include "model/LinkedList.h"
#include "model/MapArea.h"
#include "model/PageSource.h"
#include "platform/Geometry.h"

class ChildWindow;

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

struct ImageMap {
    std::unique_ptr<Picture> picture;
    ChildWindow* window = nullptr;        // not owned: the map window that owns this record
    std::string name;                     // at most TextCapacity::MapName characters
    // The name the map's block in its page carries, which a rename does not change until the map is
    // written back there; empty while the map has no block of its own there yet.
    std::string blockName;
    std::string imageFile;                // the picture's full path
    std::string imageLocation;            // put in front of the picture's file name in SRC
    std::string htmlFile;                 // the HTML file that holds the map
    std::string outputPath;               // stays empty: the writer builds its text in memory
    MapWindowState editor;
    int32_t readFromHtml = 0;
    int32_t replaceBlock = 0;
    Rect imageBounds;                     // (0, 0, width, height) once a picture is loaded
    LinkedList<MapArea> areas;
    ChildWindow* textWindow = nullptr;    // not owned: the linked HTML text window
    int16_t headerChanges = 0;            // HeaderChange bits; > 0 makes the next copy carry the IMG header
    int32_t newTextMode = NewTextMode::LoadHtmlFile;
    MapSource source;                     // the MAP element of htmlFile the map was read from, if any

    ImageMap() = default;
    // Also destroys the area the editor is drawing, which no list holds yet.
    ~ImageMap();
    ImageMap(const ImageMap&) = delete;
    ImageMap& operator=(const ImageMap&) = delete;

    // The record of a map window: an empty picture and a list that owns its areas.
    static std::unique_ptr<ImageMap> CreateForWindow(ChildWindow* window);
    // The reader's temporary record: no picture, a list that does not own its areas.
    static std::unique_ptr<ImageMap> CreateForReader(std::string_view htmlFile);
    // Destroys a temporary record that no window adopted, and its areas with it.
    static void DiscardTemporary(std::unique_ptr<ImageMap> map);

    // The name to look for on the MAP start line of the map's block in its page.
    const std::string& NameInPage() const { return blockName.empty() ? name : blockName; }

    // Takes over name, the block's name, its source, image file, HTML file, newTextMode and (when not empty) the image location
    // of handedOver, and its areas node by node into this map's own list, which then owns them;
    // then destroys handedOver.
    void Adopt(std::unique_ptr<ImageMap> handedOver);

    int32_t AreaCount() const { return areas.Count(); }

    // The first Default area in list order, or a new one appended at the end (with the settings
    // attached) when there is none. Null only when memory runs out.
    MapArea* FindOrCreateDefaultArea(AppSettings* settings = &appSettings);

    // Appends area with tag 1. False (and the area destroyed) when no node can be allocated.
    bool AppendArea(std::unique_ptr<MapArea> area);

    // Whether path fits htmlFile whole. A longer path names a real file all the same, and cut it
    // would name another one, which a page's closing exchange would then write; so the paths of
    // real files (a page opened, a file chosen to save into) are refused where they enter, never
    // cut. Only typed text (Map Properties) and SRC values read from a page take the plain cut.
    static bool HtmlFileFits(std::string_view path);

    // Text setters that cut at the field's capacity.
    void SetName(std::string_view text);
    void SetImageFile(std::string_view text);
    void SetImageLocation(std::string_view text);
    void SetHtmlFile(std::string_view text);
};
