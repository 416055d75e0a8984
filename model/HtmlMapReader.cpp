/*
 * Turns a page's text into ImageMap records and hands them to a callback. File reads pass through
 * ReadFile and PageTextOf first, and both the open and the reload paths end in ScanMaps. That
 * fills in the areas while ScanPageMaps runs, then sets names, ordinals and pictures from the
 * result it returns. Opening passes the finished maps straight on, while reloading collects them
 * and consults the lookup before creating a window.
 */
#include "model/HtmlMapReader.h"

#include <vector>

#include "model/AreaTagParser.h"
#include "model/FileNameOf.h"
#include "model/FileReading.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"
#include "model/PageMapScan.h"
#include "model/TextEncoding.h"
#include "model/TextLines.h"
#include "platform/TextCatalog.h"

namespace {

// Builds the maps of text in file order, handing each one to found.
PageReadReport ScanMaps(std::string_view text, const std::string& path,
                        const std::function<void(std::unique_ptr<ImageMap>)>& found)
{
    PageReadReport report;
    report.readable = true;
    // Each map is built through a document of its own, as a window's map is edited.
    std::vector<std::unique_ptr<MapDocument>> documents;
    size_t areasMade = 0;
    // Documents are made on demand up to index, so positions match page.maps even when earlier
    // maps have no areas: a first call with index 2 makes documents 0, 1 and 2. Past
    // kMaxMapsPerRead the answer is null.
    const auto documentOf = [&](size_t index) -> MapDocument* {
        while (documents.size() <= index && documents.size() < kMaxMapsPerRead) {
            documents.push_back(std::make_unique<MapDocument>());
            documents.back()->Record().SetHtmlFile(path);
        }
        return index < documents.size() ? documents[index].get() : nullptr;
    };
    const PageMaps page = ScanPageMaps(text, [&](size_t index, const HtmlToken& tag) {
        MapDocument* document = documentOf(index);
        // Not counted here: the loop below adds the areas of a left-out map all at once, and
        // counting both times would double them.
        if (document == nullptr)
            return;
        // The limit covers the whole page, not each map: after a first map of 150000 areas, a
        // second of 100000 keeps 50000 and the other 50000 are reported as left out.
        if (areasMade == kMaxAreasPerRead) {
            ++report.areasLeftOut;
            return;
        }
        MapArea area;
        ReadAreaTag(area, tag, text);
        document->AppendArea(std::move(area));
        ++document->Record().source.areasRead;
        ++areasMade;
    });
    // This pass also makes the documents of maps that have no areas, which the callback above did
    // not ask for.
    for (size_t index = 0; index < page.maps.size(); ++index) {
        MapDocument* document = documentOf(index);
        if (document == nullptr) {
            ++report.mapsLeftOut;
            report.areasLeftOut += page.maps[index].areas.size();
            continue;
        }
        ImageMap& map = document->Record();
        const MapElement& element = page.maps[index];
        map.name.assign(element.name);
        map.blockName = map.name;
        map.source.ordinal = element.ordinal;
        map.source.fromPage = true;
        if (const MapPicture* picture = page.PictureOf(element.name))
            map.imageFile.assign(picture->src);
    }
    // This can only shrink the list, since the loop above made a document for each map up to the
    // limit; a surplus one would have no name or ordinal.
    documents.resize(std::min(documents.size(), page.maps.size()));
    report.mapsRead = documents.size();
    for (std::unique_ptr<MapDocument>& document : documents) {
        document->MarkWritten();  // as it stands in its page
        found(std::make_unique<ImageMap>(std::move(*document).Release()));
    }
    return report;
}

// Every map read keeps the page's path as its htmlFile; a path too long for that field is
// refused like an unreadable page, since a cut path would name another file.
PageReadReport ReadFile(const std::string& path, std::string& text)
{
    PageReadReport report;
    if (!ImageMap::HtmlFileFits(path)) {
        report.error = Translated("HtmlMapReader", "The path is too long");
        return report;
    }
    std::string bytes;
    report.readable = ReadWholeFile(path, bytes, report.error);
    if (report.readable)
        text = PageTextOf(bytes);
    return report;
}

}  // namespace

std::string MapWindowTitle(std::string_view mapName, std::string_view htmlFile, size_t ordinal)
{
    std::string title(mapName);
    // Ordinals count from 0 but titles from 1: ordinal 1 gives "nav (2) - page.html", ordinal 0
    // gives no number.
    if (ordinal > 0)
        title += " (" + std::to_string(ordinal + 1) + ")";
    title += " - ";
    title += FileNameOf(htmlFile, true);
    return title;
}

std::string MapWindowTitle(const ImageMap& map)
{
    return MapWindowTitle(map.name, map.htmlFile, map.source.fromPage ? map.source.ordinal : 0);
}

bool SameMapOfPage(const ImageMap& a, const ImageMap& b)
{
    // Without the fromPage tests, two maps that were never read from a page could match on equal
    // paths, names and ordinals.
    return a.source.fromPage && b.source.fromPage && a.htmlFile == b.htmlFile &&
           a.source.ordinal == b.source.ordinal && FoldedName(a.NameInPage()) == FoldedName(b.NameInPage());
}

std::string PageTextOf(std::string_view bytes)
{
    // One invalid byte anywhere sends the whole page to Windows-1252, so a valid pair such as C3
    // A9 elsewhere in it then reads as two characters.
    if (IsValidUtf8(bytes))
        return NormalizeLineEnds(bytes);
    return NormalizeLineEnds(DecodeText(bytes, TextEncoding::Windows1252));
}

PageReadReport OpenMapsFromHtmlText(std::string_view text, const std::string& path,
                                    const MapWindowCreator& createWindow)
{
    return ScanMaps(text, path, [&](std::unique_ptr<ImageMap> map) { createWindow(std::move(map)); });
}

PageReadReport OpenMapsFromHtmlBytes(std::string_view bytes, const std::string& path,
                                     const MapWindowCreator& createWindow)
{
    // A UTF-8 page of LF lines is its own text: read in place, without a copy of the page.
    if (bytes.find('\r') == std::string_view::npos && IsValidUtf8(bytes))
        return OpenMapsFromHtmlText(bytes, path, createWindow);
    // The temporary string lives until the call returns, so the views taken into it during the
    // scan stay valid.
    return OpenMapsFromHtmlText(PageTextOf(bytes), path, createWindow);
}

PageReadReport ReloadMapsFromHtmlText(std::string_view text, const std::string& path,
                                      const MapWindowCreator& createWindow,
                                      const MapWindowLookup& isWindowOpen)
{
    std::vector<std::unique_ptr<ImageMap>> collected;
    const PageReadReport report =
        ScanMaps(text, path, [&](std::unique_ptr<ImageMap> map) { collected.push_back(std::move(map)); });
    for (std::unique_ptr<ImageMap>& map : collected) {
        // A map already shown stays in collected and is freed when this function returns, though
        // mapsRead has counted it.
        if (!isWindowOpen(*map))
            createWindow(std::move(map));
    }
    return report;
}

PageReadReport OpenMapsFromHtmlFile(const std::string& path, const MapWindowCreator& createWindow)
{
    std::string text;
    const PageReadReport report = ReadFile(path, text);
    // The report tests as its readable flag: on failure it goes back with its error and
    // createWindow is not called.
    return report ? OpenMapsFromHtmlText(text, path, createWindow) : report;
}

PageReadReport ReloadMapsFromHtmlFile(const std::string& path, const MapWindowCreator& createWindow,
                                      const MapWindowLookup& isWindowOpen)
{
    std::string text;
    const PageReadReport report = ReadFile(path, text);
    return report ? ReloadMapsFromHtmlText(text, path, createWindow, isWindowOpen) : report;
}
