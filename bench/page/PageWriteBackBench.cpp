// Writing every map of a page of many maps back into its text window's control, each map changed
// (one area added), as Save Map To > File of them all or the closing exchange does: the page
// scanned once, the MAP elements edited from the page's end to its start. The page has a line of
// text with accented letters beside each map, so byte offsets and the control's UTF-16 positions
// part. The time per map must stay flat from 100 to 2 000 maps; the reference is loading the same
// page into the control.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "htmledit/PageWriteBack.h"
#include "model/AppSettings.h"
#include "model/HtmlMapReader.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"

namespace {

std::string PageOfMaps(int maps)
{
    std::string page = "<HTML>\n<BODY>\n";
    for (int m = 0; m < maps; ++m) {
        const std::string name = "map" + std::to_string(m);
        page += "<P>Übersicht, Größe und Café: Karte " + std::to_string(m) + "</P>\n";
        page += "<IMG SRC=\"picture.gif\" USEMAP=\"#" + name + "\" BORDER=0>\n<MAP NAME=\"" + name + "\" >\n";
        for (int a = 0; a < 3; ++a)
            page += "<AREA SHAPE=RECT COORDS=\"" + std::to_string(a * 10) + ",0," +
                    std::to_string(a * 10 + 9) + ",9\" HREF=\"p" + std::to_string(a) +
                    ".htm\" ALT=\"Fläche\" >\n";
        page += "</MAP>\n";
    }
    page += "</BODY>\n</HTML>\n";
    return page;
}

// The page's maps read as the map windows hold them, each with one area more.
std::vector<std::unique_ptr<MapDocument>> ChangedMaps(const std::string& page)
{
    std::vector<std::unique_ptr<MapDocument>> maps;
    OpenMapsFromHtmlText(page, "/site/page.htm", [&](std::unique_ptr<ImageMap> found) {
        maps.push_back(std::make_unique<MapDocument>());
        maps.back()->Adopt(std::move(*found));
        MapArea added;
        added.shape = AreaShape::Rect;
        added.bounds = Rect{40, 0, 49, 9};
        added.SetUrl("new.htm");
        maps.back()->AppendArea(std::move(added));
    });
    return maps;
}

void BM_WriteBackEveryMap(benchmark::State& state)
{
    SetDefaultSettings();
    const std::string page = PageOfMaps(int(state.range(0)));
    const QString text = QString::fromStdString(page);
    QPlainTextEdit edit;
    for (auto _ : state) {
        state.PauseTiming();
        edit.setPlainText(text);
        std::vector<std::unique_ptr<MapDocument>> maps = ChangedMaps(page);
        std::vector<ImageMap*> records;
        for (const auto& map : maps)
            records.push_back(&map->Record());
        std::vector<ImageMap*> later;
        state.ResumeTiming();
        const int written = WriteFoundMapsIntoDocument(edit, records, later);
        if (written != state.range(0) || !later.empty())
            state.SkipWithError("not every map was written back");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteBackEveryMap)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_LoadPageReference(benchmark::State& state)
{
    const QString text = QString::fromStdString(PageOfMaps(int(state.range(0))));
    QPlainTextEdit edit;
    for (auto _ : state)
        edit.setPlainText(text);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadPageReference)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunWithRatios(argc, argv,
                         {{"BM_WriteBackEveryMap/1000", "BM_LoadPageReference/1000"},
                          {"BM_WriteBackEveryMap/2000", "BM_WriteBackEveryMap/1000"},
                          {"BM_WriteBackEveryMap/1000", "BM_WriteBackEveryMap/100"}});
}
