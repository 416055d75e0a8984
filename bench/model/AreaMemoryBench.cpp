// The memory a map's areas take once read: a page of 10 000 areas (rectangles, circles and
// polygons with the attributes pages commonly give them) read into map documents as the map window
// holds them, the heap in use counted by the allocator before and after. Reported per area, beside
// the record's own size and the bytes of text an area holds (its attribute values and its source
// tag), so the overhead is what is left over. Time is measured too, but the counters are the point.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "model/HtmlMapReader.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"
#include "model/MapDocument.h"

namespace {

constexpr int kAreas = 10000;

std::string PageOfMixedAreas(int areas)
{
    std::string page = "<html>\n<body>\n<img src=\"plan.gif\" usemap=\"#plan\">\n<map name=\"plan\">\n";
    for (int a = 0; a < areas; ++a) {
        const std::string n = std::to_string(a);
        const std::string x = std::to_string(a % 900);
        switch (a % 4) {
        case 0:
        case 1:
            page += "  <area shape=\"rect\" coords=\"" + x + ",10," + x + ",60\" href=\"room" + n +
                    ".htm\" alt=\"Room " + n + "\">\n";
            break;
        case 2:
            page += "  <area shape=\"circle\" coords=\"" + x + ",40,25\" href=\"desk" + n +
                    ".htm\" alt=\"Desk " + n + "\" title=\"Desk " + n + " by the window\">\n";
            break;
        default:
            page += "  <area shape=\"poly\" coords=\"" + x + ",0," + x +
                    ",50,120,80,200,40,160,5,90,12\" href=\"hall" + n + ".htm\" alt=\"Hall " + n +
                    "\" target=\"_blank\">\n";
            break;
        }
    }
    return page + "</map>\n</body>\n</html>\n";
}

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

size_t TextBytesOf(const MapArea& area)
{
    return area.url.size() + area.alt.size() + area.target.size() + area.title.size() + area.other.size() +
           area.source.tag.size();
}

void BM_HeapPerAreaRead(benchmark::State& state)
{
    const std::string page = PageOfMixedAreas(kAreas);
    size_t heapPerArea = 0;
    size_t textPerArea = 0;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        std::vector<std::unique_ptr<MapDocument>> maps;
        OpenMapsFromHtmlText(page, "/bench/plan.htm", [&](std::unique_ptr<ImageMap> found) {
            maps.push_back(std::make_unique<MapDocument>());
            maps.back()->Adopt(std::move(*found));
        });
        const size_t after = HeapInUse();
        size_t areas = 0;
        size_t text = 0;
        for (const auto& map : maps) {
            for (const MapArea& area : map->Map().Areas())
                text += TextBytesOf(area);
            areas += size_t(map->Map().AreaCount());
        }
        if (areas != kAreas) {
            state.SkipWithError("the page did not read as its areas");
            break;
        }
        heapPerArea = (after - before) / areas;
        textPerArea = text / areas;
    }
    state.counters["heap_per_area"] = double(heapPerArea);
    state.counters["text_per_area"] = double(textPerArea);
    state.counters["sizeof_MapArea"] = double(sizeof(MapArea));
    state.counters["overhead_per_area"] = double(heapPerArea) - double(textPerArea);
}
BENCHMARK(BM_HeapPerAreaRead)->Unit(benchmark::kMillisecond);

}  // namespace
