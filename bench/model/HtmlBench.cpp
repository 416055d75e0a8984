// The tag tokenizer over a 100 MB page that is mostly text (a paragraph of prose, a few tags, now
// and then a map), against `grep -c -i '<area'` over the same file, run the same way each time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/HtmlTokenizer.h"

namespace {

constexpr size_t kLargePageBytes = 100u << 20;

std::string MostlyTextPage(size_t bytes)
{
    const std::string paragraph =
        "<p>Walk along the river past the old mill and the footbridge, then up the hill to the church; the "
        "view from the top takes in the whole valley, the lake and, on a clear day, the mountains beyond.</p>\n";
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
        const std::string file = (std::filesystem::temp_directory_path() / "zonewright-bench-page.htm").string();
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

}  // namespace
