// Opening a page whose map has 1, 1 000 or 10 000 areas, as "Open Html File..." does it: the
// page read, the map adopted by a window's document, its picture (1600 x 1200, 24 bits) loaded
// into the window's editor and the first paint of the whole picture, every outline drawn. The
// reference is the same page with one area: what the others add is the ratio's excess over 1.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "SilentHost.h"
#include "TestPictures.h"
#include "editor/MapEditor.h"
#include "image/BitmapDrawTarget.h"
#include "model/AppSettings.h"
#include "model/HtmlMapReader.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"
#include "platform/Bitmap.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

// Rectangles, circles and polygons of 20 to 60 pixels spread over the picture.
std::string PageWithAreas(int count)
{
    std::string page = "<html><body>\n<img src=\"picture.bmp\" usemap=\"#many\">\n<map name=\"many\">\n";
    for (int i = 0; i < count; ++i) {
        const int x = (i * 37) % (kWidth - 70);
        const int y = (i * 53) % (kHeight - 70);
        const int size = 20 + i % 41;
        std::string coords;
        const char* shape = "rect";
        if (i % 3 == 0) {
            coords = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x + size) + "," +
                     std::to_string(y + size * 2 / 3);
        } else if (i % 3 == 1) {
            shape = "circle";
            coords = std::to_string(x + size / 2) + "," + std::to_string(y + size / 2) + "," +
                     std::to_string(size / 2);
        } else {
            shape = "poly";
            coords = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x + size) + "," +
                     std::to_string(y + size / 3) + "," + std::to_string(x + size / 2) + "," +
                     std::to_string(y + size);
        }
        page += "<area shape=\"" + std::string(shape) + "\" coords=\"" + coords + "\" href=\"a" +
                std::to_string(i) + ".htm\" alt=\"Area " + std::to_string(i) + "\">\n";
    }
    return page + "</map>\n</body></html>\n";
}

class Folder {
public:
    Folder()
    {
        char pattern[] = "/tmp/zw-bench-open-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            std::abort();
        path = pattern;
        const std::vector<uint8_t> picture = MakeBmp(kWidth, kHeight, 24, NoisyPixel);
        std::ofstream(path + "/picture.bmp", std::ios::binary)
            .write(reinterpret_cast<const char*>(picture.data()), std::streamsize(picture.size()));
    }
    ~Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// A map window's document and editor as the window makes them: the map adopted first (adopting
// reports nothing), then the editor, which builds its outlines from the map it finds, then the
// picture loaded.
struct Window {
    MapDocument document;
    SilentHost host;
    std::optional<MapEditor> editor;

    bool Open(std::unique_ptr<ImageMap> found)
    {
        document.Adopt(std::move(*found));
        editor.emplace(document, host);
        editor->Resize(kWidth, kHeight);
        return editor->LoadInitialPicture() == InitialPicture::Loaded;
    }
};

// Pixels of the painted screen that differ from the picture: zero when no outline was drawn,
// which would make the figures meaningless.
size_t OutlinedPixels(const Window& window, const Bitmap& screen)
{
    const Bitmap* picture = window.editor->GetPicture().GetBitmap();
    size_t differing = 0;
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x)
            differing += screen.PixelAt(x, y) != picture->PixelAt(x, y) ? 1 : 0;
    }
    return differing;
}

// The page opened as "Open Html File..." opens it: a window for each map it holds, each window
// painted once. False when a picture did not load.
bool OpenAndPaint(const std::string& page, const std::string& pagePath, DrawTarget& target,
                  std::vector<std::unique_ptr<Window>>& windows)
{
    bool loaded = true;
    OpenMapsFromHtmlBytes(page, pagePath, [&](std::unique_ptr<ImageMap> found) {
        windows.push_back(std::make_unique<Window>());
        loaded = windows.back()->Open(std::move(found)) && loaded;
    });
    if (!loaded)
        return false;
    for (auto& window : windows)
        window->editor->Paint(target);
    return true;
}

void BM_OpenPage(benchmark::State& state)
{
    static Folder folder;
    SetDefaultSettings();
    const std::string page = PageWithAreas(int(state.range(0)));
    const std::string pagePath = folder.path + "/page.htm";
    auto screen = Bitmap::Create(kWidth, kHeight, 24);
    BitmapDrawTarget target(*screen);
    size_t areas = 0;
    {
        std::vector<std::unique_ptr<Window>> windows;
        if (!OpenAndPaint(page, pagePath, target, windows) || windows.size() != 1) {
            state.SkipWithError("the page did not open as one map with its picture");
            return;
        }
        if (OutlinedPixels(*windows.front(), *screen) == 0) {
            state.SkipWithError("no outline was drawn");
            return;
        }
        areas = size_t(windows.front()->document.Map().AreaCount());
    }
    for (auto _ : state) {
        std::vector<std::unique_ptr<Window>> windows;
        OpenAndPaint(page, pagePath, target, windows);
        benchmark::ClobberMemory();
    }
    state.counters["areas"] = double(areas);
}
BENCHMARK(BM_OpenPage)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The outlines alone: a paint of the whole picture with every area in view.
void BM_DrawAllOutlines(benchmark::State& state)
{
    static Folder folder;
    SetDefaultSettings();
    const std::string page = PageWithAreas(int(state.range(0)));
    Window window;
    bool loaded = false;
    OpenMapsFromHtmlBytes(page, folder.path + "/page.htm",
                          [&](std::unique_ptr<ImageMap> found) { loaded = window.Open(std::move(found)); });
    if (!loaded) {
        state.SkipWithError("page or picture did not load");
        return;
    }
    auto screen = Bitmap::Create(kWidth, kHeight, 24);
    BitmapDrawTarget target(*screen);
    window.editor->Paint(target);
    if (OutlinedPixels(window, *screen) == 0) {
        state.SkipWithError("no outline was drawn");
        return;
    }
    for (auto _ : state) {
        window.editor->Paint(target);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawAllOutlines)->Arg(1)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWithRatios(argc, argv,
                         {{"BM_OpenPage/10000", "BM_OpenPage/1"},
                          {"BM_OpenPage/1000", "BM_OpenPage/1"},
                          {"BM_DrawAllOutlines/10000", "BM_DrawAllOutlines/1"}});
}
