// The map checker over a site of 10 000 generated pages, against reading the same files the way
// cat does (one thread, each file read whole). The figure to quote is the ratio of the two real
// times: checking is meant to cost about what reading costs, on all cores.
//
//     bench_check_site [--write-site=DIR] [benchmark options]
//
// --write-site=DIR only writes the site into DIR (for timing zonewright-tool check -r DIR against
// cat over the same files) and runs no benchmark.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "check/PageFileCheck.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPages = 10000;
constexpr int kFolders = 100;

// A GIF of 320x200 (header, logical screen, no colour table, one empty image): enough for the
// checker to learn its size.
std::string TinyGif()
{
    const unsigned char bytes[] = {'G',  'I',  'F',  '8',  '9',  'a',  0x40, 0x01, 0xC8, 0x00, 0x80, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x2C, 0x00, 0x00, 0x00, 0x00,
                                   0x40, 0x01, 0xC8, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A page of running text with one map of twelve areas over one of a few shared pictures; every
// tenth page has faults (an area without ALT, one covered by an earlier one).
std::string Page(int n)
{
    std::string page = "<!DOCTYPE html>\n<html><head><title>Page " + std::to_string(n) +
                       "</title>\n<style>body{font:16px sans-serif}</style>\n"
                       "<script>var visits = 0; if (a < b) { visits++; }</script>\n</head><body>\n";
    for (int p = 0; p < 30; ++p)
        page += "<p>Paragraph " + std::to_string(p) +
                " of a page of this site, with <a href=\"link.htm\">a link</a> and <b>some</b> text around "
                "it, as pages have; the checker reads past all of it.</p>\n";
    page += "<img src=\"../pictures/p" + std::to_string(n % 4) +
            ".gif\" usemap=\"#nav\" alt=\"Navigation\" width=\"320\" height=\"200\">\n<map name=\"nav\">\n";
    for (int a = 0; a < 12; ++a) {
        const int x = (a % 4) * 80, y = (a / 4) * 60;
        page += "<area shape=\"rect\" coords=\"" + std::to_string(x) + "," + std::to_string(y) + "," +
                std::to_string(x + 70) + "," + std::to_string(y + 50) + "\" href=\"s" + std::to_string(a) +
                ".htm\"" + (n % 10 == 0 && a == 3 ? "" : " alt=\"Section " + std::to_string(a) + "\"") +
                ">\n";
    }
    if (n % 10 == 0)
        page += "<area shape=\"circle\" coords=\"35,25,10\" href=\"hidden.htm\" alt=\"Hidden\">\n";
    page += "</map>\n</body></html>\n";
    return page;
}

std::vector<std::string> WriteSite(const fs::path& root)
{
    fs::create_directories(root / "pictures");
    for (int p = 0; p < 4; ++p)
        std::ofstream(root / "pictures" / ("p" + std::to_string(p) + ".gif"), std::ios::binary) << TinyGif();
    std::vector<std::string> files;
    for (int n = 0; n < kPages; ++n) {
        const fs::path folder = root / ("f" + std::to_string(n % kFolders));
        fs::create_directories(folder);
        const fs::path file = folder / ("page" + std::to_string(n) + ".htm");
        std::ofstream(file, std::ios::binary) << Page(n);
        files.push_back(file.string());
    }
    return files;
}

// The site, written once into a temporary folder that goes when the program ends.
const std::vector<std::string>& Site()
{
    static const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "zw-check-site-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        return fs::path(pattern);
    }();
    static const std::vector<std::string> files = WriteSite(root);
    static const struct Remover {
        ~Remover() { fs::remove_all(root); }
    } remover;
    return files;
}

void BM_ReadLikeCat(benchmark::State& state)
{
    const std::vector<std::string>& files = Site();
    std::vector<char> buffer(128 * 1024);
    for (auto _ : state) {
        size_t bytes = 0;
        for (const std::string& file : files) {
            std::FILE* in = std::fopen(file.c_str(), "rb");
            if (in == nullptr)
                continue;
            for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;)
                bytes += got;
            std::fclose(in);
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadLikeCat)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CheckSite(benchmark::State& state)
{
    const std::vector<std::string>& files = Site();
    size_t findings = 0;
    for (auto _ : state) {
        findings = 0;
        for (const PageFileResult& result : CheckPageFiles(files))
            findings += result.findings.size();
        benchmark::DoNotOptimize(findings);
    }
    state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckSite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.starts_with("--write-site=")) {
            WriteSite(arg.substr(13));
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
