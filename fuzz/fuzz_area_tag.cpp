// One AREA line in: the area read from it stays within its limits and writes back as a tag.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "model/AreaTagParser.h"
#include "model/HtmlMapWriter.h"
#include "model/MapArea.h"
#include "model/RecordLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    MapArea area;
    ParseAreaTag(area, line);
    if (!AreaWithinLimits(area))
        std::abort();
    if (area.region) {
        const Rect box = area.region->Box();
        if (!area.region->IsEmpty() && (box.left >= box.right || box.top >= box.bottom))
            std::abort();
    }
    if (const std::optional<std::string> tag = FormatAreaTag(area)) {
        if (tag->size() < 2 || tag->back() != '>')
            std::abort();
    }
    return 0;
}
