// A file's bytes in, maps out: both ways of reading, each map adopted as a window would and
// written back as HTML.

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/ImageMap.h"
#include "model/MapArea.h"
#include "model/TextLimits.h"
#include "model/HtmlMapReader.h"
#include "model/HtmlMapWriter.h"

namespace {

// What the records promise never to hold.
void FuzzRequire(bool holds)
{
    if (!holds)
        std::abort();
}

void CheckAreaLimits(const MapArea& area)
{
    FuzzRequire(area.pointCount >= 0 && area.pointCount <= MapArea::MaxPoints);
    FuzzRequire(CountCharacters(area.url) <= TextCapacity::Url);
    FuzzRequire(CountCharacters(area.alt) <= TextCapacity::Alt);
    FuzzRequire(CountCharacters(area.title) <= TextCapacity::Title);
    FuzzRequire(CountCharacters(area.target) <= TextCapacity::Target);
    FuzzRequire(CountCharacters(area.other) <= TextCapacity::Other);
}

void CheckMapLimits(const ImageMap& map)
{
    FuzzRequire(CountCharacters(map.name) <= TextCapacity::MapName);
    FuzzRequire(CountCharacters(map.imageFile) <= TextCapacity::Path);
    FuzzRequire(CountCharacters(map.htmlFile) <= TextCapacity::Path);
    for (const MapArea* area : map.areas)
        CheckAreaLimits(*area);
}

void AdoptAndWrite(std::unique_ptr<ImageMap> found)
{
    ImageMap map;
    map.Adopt(std::move(found));
    CheckMapLimits(map);
    const std::string text = MapClipboardText(map, true);
    FuzzRequire(text.size() >= 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    OpenMapsFromHtmlBytes(bytes, "/fuzz/page.htm", AdoptAndWrite);
    int asked = 0;
    ReloadMapsFromHtmlBytes(bytes, "/fuzz/page.htm", AdoptAndWrite,
                            [&](const std::string&) { return ++asked % 3 == 0; });
    return 0;
}
