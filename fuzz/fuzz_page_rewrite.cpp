// Any page in: read every map, write each one back unchanged, and the page must come out as it
// went in, byte for byte. Then one area of each map gets a new HREF: the page still reads back with
// every map, and the edited area with its new HREF.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/HtmlMapReader.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"
#include "model/MapWriteBack.h"

namespace {

// Each map in a document of its own, as a map window holds it.
std::vector<std::unique_ptr<MapDocument>> ReadMaps(std::string_view text)
{
    std::vector<std::unique_ptr<MapDocument>> maps;
    OpenMapsFromHtmlText(text, "/fuzz/page.htm", [&](std::unique_ptr<ImageMap> found) {
        maps.push_back(std::make_unique<MapDocument>());
        maps.back()->Adopt(std::move(*found));
    });
    return maps;
}

std::vector<ImageMap*> Pointers(const std::vector<std::unique_ptr<MapDocument>>& maps)
{
    std::vector<ImageMap*> all;
    for (const auto& map : maps)
        all.push_back(&map->Record());
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto maps = ReadMaps(text);
    if (WriteBackMaps(text, Pointers(maps)) != text)
        std::abort();

    size_t edited = 0;
    for (const auto& map : maps) {
        if (map->Map().AreaCount() > 0) {
            MapArea links = map->Map().Areas()[0];
            edited += links.url != "edited.htm" ? 1 : 0;  // a page may hold that HREF already
            links.url = "edited.htm";
            map->SetLinks(0, links);
        }
    }
    const std::string changed = WriteBackMaps(text, Pointers(maps));
    if (edited > 0 && changed == text)
        std::abort();
    const auto again = ReadMaps(changed);
    if (again.size() != maps.size())
        std::abort();
    for (size_t i = 0; i < maps.size(); ++i) {
        if (maps[i]->Map().AreaCount() > 0 && again[i]->Map().AreaCount() > 0 &&
            again[i]->Map().Areas()[0].url != "edited.htm")
            std::abort();
    }
    return 0;
}
