#include "model/HtmlMapReader.h"

#include <vector>

#include "model/AppSettings.h"
#include "model/AreaTagParser.h"
#include "model/FileNameOf.h"
#include "model/FileReading.h"
#include "model/ImageMap.h"
#include "model/PageMapScan.h"
#include "model/TextEncoding.h"
#include "model/TextLines.h"

namespace {

// Builds the maps of text in file order, handing each one to found.
PageReadReport ScanMaps(std::string_view text, const std::string& path,
                        const std::function<void(std::unique_ptr<ImageMap>)>& found)
{
    PageReadReport report;
    report.readable = true;
    std::vector<std::unique_ptr<ImageMap>> maps;
    size_t areasMade = 0;
    const auto mapOf = [&](size_t index) -> ImageMap* {
        while (maps.size() <= index && maps.size() < kMaxMapsPerRead)
            maps.push_back(ImageMap::CreateForReader(path));
        return index < maps.size() ? maps[index].get() : nullptr;
    };
    const PageMaps page = ScanPageMaps(text, [&](size_t index, const HtmlToken& tag) {
        ImageMap* map = mapOf(index);
        if (map == nullptr)
            return;
        if (areasMade == kMaxAreasPerRead) {
            ++report.areasLeftOut;
            return;
        }
        auto area = std::make_unique<MapArea>();
        area->AttachSettings(&appSettings);
        ReadAreaTag(*area, tag, text);
        if (map->AppendArea(std::move(area))) {
            ++map->source.areasRead;
            ++areasMade;
        }
    });
    for (size_t index = 0; index < page.maps.size(); ++index) {
        ImageMap* map = mapOf(index);
        if (map == nullptr) {
            ++report.mapsLeftOut;
            report.areasLeftOut += page.maps[index].areas.size();
            continue;
        }
        const MapElement& element = page.maps[index];
        map->name.assign(element.name);
        map->blockName = map->name;
        map->source.ordinal = element.ordinal;
        map->source.fromPage = true;
        if (const MapPicture* picture = page.PictureOf(element.name))
            map->imageFile.assign(picture->src);
    }
    maps.resize(std::min(maps.size(), page.maps.size()));
    report.mapsRead = maps.size();
    for (std::unique_ptr<ImageMap>& map : maps)
        found(std::move(map));
    return report;
}

// Every map read keeps the page's path as its htmlFile; a path too long for that field is
// refused like an unreadable page, since a cut path would name another file.
PageReadReport ReadFile(const std::string& path, std::string& text)
{
    PageReadReport report;
    if (!ImageMap::HtmlFileFits(path)) {
        report.error = "The path is too long";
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
    return a.source.fromPage && b.source.fromPage && a.htmlFile == b.htmlFile && a.source.ordinal == b.source.ordinal &&
           FoldedName(a.NameInPage()) == FoldedName(b.NameInPage());
}

std::string PageTextOf(std::string_view bytes)
{
    return NormalizeLineEnds(DecodeFileText(bytes));
}

PageReadReport OpenMapsFromHtmlText(std::string_view text, const std::string& path,
                                    const MapWindowCreator& createWindow)
{
    return ScanMaps(text, path, [&](std::unique_ptr<ImageMap> map) { createWindow(std::move(map)); });
}

PageReadReport OpenMapsFromHtmlBytes(std::string_view bytes, const std::string& path,
                                     const MapWindowCreator& createWindow)
{
    return OpenMapsFromHtmlText(PageTextOf(bytes), path, createWindow);
}

PageReadReport ReloadMapsFromHtmlText(std::string_view text, const std::string& path,
                                      const MapWindowCreator& createWindow, const MapWindowLookup& isWindowOpen)
{
    std::vector<std::unique_ptr<ImageMap>> collected;
    const PageReadReport report =
        ScanMaps(text, path, [&](std::unique_ptr<ImageMap> map) { collected.push_back(std::move(map)); });
    for (std::unique_ptr<ImageMap>& map : collected) {
        if (isWindowOpen(*map))
            ImageMap::DiscardTemporary(std::move(map));
        else
            createWindow(std::move(map));
    }
    return report;
}

PageReadReport OpenMapsFromHtmlFile(const std::string& path, const MapWindowCreator& createWindow)
{
    std::string text;
    const PageReadReport report = ReadFile(path, text);
    return report ? OpenMapsFromHtmlText(text, path, createWindow) : report;
}

PageReadReport ReloadMapsFromHtmlFile(const std::string& path, const MapWindowCreator& createWindow,
                                      const MapWindowLookup& isWindowOpen)
{
    std::string text;
    const PageReadReport report = ReadFile(path, text);
    return report ? ReloadMapsFromHtmlText(text, path, createWindow, isWindowOpen) : report;
}
