// A file's bytes in, maps out: both ways of reading, each map adopted as a window would and
// written back as HTML.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "model/HtmlMapReader.h"
#include "model/HtmlMapWriter.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"

namespace {

void AdoptAndWrite(std::unique_ptr<ImageMap> found)
{
    const ImageMap map = MapDocument::Adopted(std::move(*found));
    if (map.source.areasRead != static_cast<size_t>(map.AreaCount()))
        std::abort();
    if (MapClipboardText(map, true).rfind("<!-- Image Map created by Zonewright -->\r\n", 0) != 0)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    OpenMapsFromHtmlText(PageTextOf(bytes), "/fuzz/page.htm", AdoptAndWrite);
    int asked = 0;
    ReloadMapsFromHtmlText(PageTextOf(bytes), "/fuzz/page.htm", AdoptAndWrite,
                           [&](const ImageMap&) { return ++asked % 3 == 0; });
    return 0;
}
