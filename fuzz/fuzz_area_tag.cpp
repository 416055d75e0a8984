// One AREA line in: the area read from it stays within its limits and writes back as a tag.

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/MapArea.h"
#include "model/TextLimits.h"
#include "model/AreaTagParser.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    MapArea area;
    ParseAreaTag(area, line);
    CheckAreaLimits(area);
    if (area.region) {
        const Rect box = area.region->Box();
        FuzzRequire(area.region->IsEmpty() || (box.left < box.right && box.top < box.bottom));
    }
    if (const std::optional<std::string> tag = FormatAreaTag(area))
        FuzzRequire(tag->size() >= 2 && tag->back() == '>');
    return 0;
}
