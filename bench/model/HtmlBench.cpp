// The tag tokenizer and the map reader over a 100 MB page that is mostly text (a paragraph of
// prose, a few tags, now and then a map), against `grep -c -i '<area'` over the same file, run the
// same way each time; and the reader and the write-back over pages of growing numbers of areas and
// maps, whose times must grow in proportion.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/HtmlMapReader.h"
#include "model/HtmlTokenizer.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"
#include "model/MapWriteBack.h"

namespace {

constexpr size_t kLargePageBytes = 100u << 20;

std::string MostlyTextPage(size_t bytes)
{
    const std::string paragraph =
        "<p>Walk along the river past the old mill and the footbridge, then up the hill to the church; the "
        "view from the top takes in the whole valley, the lake and, on a clear day, the mountains "
        "beyond.</p>\n";
    const std::string map =
        "<img src=\"valley.gif\" usemap=\"#valley\" alt=\"The valley\">\n<map name=\"valley\">\n"
        "  <area shape=\"rect\" coords=\"10,10,90,60\" href=\"mill.htm\" alt=\"Mill\">\n"
        "  <area shape=\"circle\" coords=\"150,40,25\" href=\"church.htm\" alt=\"Church\">\n</map>\n";
    std::string page = "<!DOCTYPE html>\n<html><head><title>Walks</title></head><body>\n";
    page.reserve(bytes + paragraph.size() + map.size());
    for (size_t i = 0; page.size() < bytes; ++i)
        page += i % 64 == 63 ? map : paragraph;
    page += "</body></html>\n";
    return page;
}

const std::string& LargePage()
{
    static const std::string page = MostlyTextPage(kLargePageBytes);
    return page;
}

const std::string& LargePageFile()
{
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / "zonewright-bench-page.htm").string();
        std::ofstream(file, std::ios::binary) << LargePage();
        return file;
    }();
    return path;
}

void BM_TokenizeLargePage(benchmark::State& state)
{
    const std::string& page = LargePage();
    for (auto _ : state) {
        HtmlTokenizer tokenizer(page);
        HtmlToken token;
        size_t areas = 0;
        while (tokenizer.Next(token))
            areas += token.IsStartTag("area") ? 1 : 0;
        benchmark::DoNotOptimize(areas);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_TokenizeLargePage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference: grep reading the same page from the file (in the page cache after the first run).
// Its count is read through a pipe: GNU grep writing to /dev/null stops at the first match.
void BM_GrepAreaLargePage(benchmark::State& state)
{
    const std::string command = "grep -c -i '<area' " + LargePageFile();
    for (auto _ : state) {
        std::FILE* pipe = popen(command.c_str(), "r");
        char count[32] = {};
        if (pipe == nullptr || std::fgets(count, sizeof count, pipe) == nullptr)
            state.SkipWithError("grep failed");
        if (pipe != nullptr)
            pclose(pipe);
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LargePage().size()));
}
BENCHMARK(BM_GrepAreaLargePage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole read of Open Html File over the file's bytes: decoding, line ends, every map and area.
void BM_ReadMapsLargePage(benchmark::State& state)
{
    const std::string& page = LargePage();
    for (auto _ : state) {
        size_t areas = 0;
        OpenMapsFromHtmlBytes(page, "/bench/page.htm", [&](std::unique_ptr<ImageMap> map) {
            areas += static_cast<size_t>(map->AreaCount());
        });
        benchmark::DoNotOptimize(areas);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_ReadMapsLargePage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first step of the read alone: the file's bytes as the text the reader and the text window see.
void BM_PageTextLargePage(benchmark::State& state)
{
    const std::string& page = LargePage();
    for (auto _ : state)
        benchmark::DoNotOptimize(PageTextOf(page).size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_PageTextLargePage)->Unit(benchmark::kMillisecond)->UseRealTime();

// A page of `maps` maps of `areasPerMap` areas each, in the layout this program writes.
std::string PageOfMaps(int maps, int areasPerMap)
{
    std::string page = "<HTML>\r\n<BODY>\r\n";
    for (int m = 0; m < maps; ++m) {
        const std::string name = "map" + std::to_string(m);
        page += "<IMG SRC=\"" + name + ".gif\" USEMAP=\"#" + name + "\" BORDER=0>\r\n<MAP NAME=\"" + name +
                "\" >\r\n";
        for (int a = 0; a < areasPerMap; ++a) {
            const std::string x = std::to_string(a % 1000);
            page += "<AREA SHAPE=RECT COORDS=\"" + x + ",0," + x + ",9\" HREF=\"p" + std::to_string(a) +
                    ".htm\" ALT=\"Area\" >\r\n";
        }
        page += "</MAP>\r\n";
    }
    return page + "</BODY>\r\n</HTML>\r\n";
}

// Each map in a document of its own, as a map window holds it.
std::vector<std::unique_ptr<MapDocument>> ReadAll(std::string_view page)
{
    std::vector<std::unique_ptr<MapDocument>> maps;
    OpenMapsFromHtmlText(page, "/bench/page.htm", [&](std::unique_ptr<ImageMap> found) {
        maps.push_back(std::make_unique<MapDocument>());
        maps.back()->Adopt(std::move(*found));
    });
    return maps;
}

void BM_ReadOneMapOfAreas(benchmark::State& state)
{
    const std::string page = PageOfMaps(1, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAll(page).size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadOneMapOfAreas)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ReadMapsOfOneArea(benchmark::State& state)
{
    const std::string page = PageOfMaps(static_cast<int>(state.range(0)), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAll(page).size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadMapsOfOneArea)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The closing exchange's work for a page of maps nobody changed: every map written back, nothing
// changed. Then the same with one area of every map changed.
void WriteBack(benchmark::State& state, bool editEveryMap)
{
    const std::string page = PageOfMaps(static_cast<int>(state.range(0)), 4);
    const auto maps = ReadAll(page);
    std::vector<ImageMap*> all;
    for (const auto& map : maps)
        all.push_back(&map->Record());
    for (auto _ : state) {
        state.PauseTiming();
        if (editEveryMap) {
            for (const auto& map : maps) {
                MapArea links = map->Map().Areas()[0];
                links.url = links.url == "a.htm" ? "b.htm" : "a.htm";
                map->SetLinks(0, links);
            }
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(WriteBackMaps(page, all).size());
    }
    state.SetComplexityN(state.range(0));
}

void BM_WriteBackUnchangedMaps(benchmark::State& state)
{
    WriteBack(state, false);
}
BENCHMARK(BM_WriteBackUnchangedMaps)
    ->Arg(20)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_WriteBackEveryMapChanged(benchmark::State& state)
{
    WriteBack(state, true);
}
BENCHMARK(BM_WriteBackEveryMapChanged)
    ->Arg(20)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
