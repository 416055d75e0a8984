// One AREA tag in: the area read from it matches its source and writes back as a tag.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "model/AreaTagParser.h"
#include "model/HtmlMapWriter.h"
#include "model/MapArea.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    MapArea area;
    ParseAreaTag(area, line);
    // Values from a page are kept whole; only the points stop at the polygon's capacity. An area just
    // read is what its source tag says, or every unchanged page would be written again.
    if (area.PointCount() > MapArea::MaxPoints)
        std::abort();
    if (!area.source.tag.empty() && (!AreaMatchesSource(area) || !GeometryMatchesSource(area)))
        std::abort();
    const Region region = area.BuildRegion();
    if (!region.IsEmpty()) {
        const Rect box = region.Box();
        if (box.left >= box.right || box.top >= box.bottom)
            std::abort();
    }
    if (const std::optional<std::string> tag = FormatAreaTag(area)) {
        if (tag->size() < 2 || tag->back() != '>')
            std::abort();
    }
    return 0;
}
