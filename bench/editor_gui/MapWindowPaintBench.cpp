// Painting a map window: a 4000x3000 24-bit picture shown through a 1000x800 client area,
// with 10, 1 000 and 10 000 areas in the map. The paint copies the visible rectangle into a
// scratch bitmap and draws there only the outlines whose box meets it, so the times must stay
// flat across the counts.
// Qt paints on pooled threads as well as the calling one, so the CPU time reported is that of
// the whole process, every thread counted; the reference is Qt's own drawImage of the same
// rectangle of the same picture.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

#include "RatioReporter.h"
#include "app/MdiFrame.h"
#include "app/ProgramWindows.h"
#include "editor/MapEditor.h"
#include "editor/PictureView.h"
#include "editor/qt/MapClientView.h"
#include "editor/qt/MapWindow.h"
#include "model/AppSettings.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"
#include "model/MapDocument.h"

namespace {

constexpr int kPictureWidth = 4000;
constexpr int kPictureHeight = 3000;
constexpr int kClientWidth = 1000;
constexpr int kClientHeight = 800;

// Written once for the whole run: the window loads its picture from a file, as a user's does.
QString PictureFile(const QTemporaryDir& folder)
{
    const QString path = QDir(folder.path()).filePath("large.bmp");
    if (QFileInfo::exists(path))
        return path;
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB888);
    for (int y = 0; y < kPictureHeight; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < kPictureWidth; ++x) {
            line[3 * x] = uchar(x * 7 + y);
            line[3 * x + 1] = uchar(y * 3);
            line[3 * x + 2] = uchar(x ^ y);
        }
    }
    image.save(path, "BMP");
    return path;
}

void AddRectangles(MapDocument& document, int count)
{
    for (int i = 0; i < count; ++i) {
        MapArea area;
        area.shape = AreaShape::Rect;
        const int x = (i * 37) % (kPictureWidth - 40);
        const int y = (i * 53) % (kPictureHeight - 30);
        area.bounds = Rect{x, y, x + 30, y + 20};
        document.AppendArea(std::move(area));
    }
}

void BM_PaintVisibleRectangle(benchmark::State& state)
{
    static QTemporaryDir folder;
    SetDefaultSettings();
    appSettings.drawHandles = 1;
    // The frame is only the window's workspace here; the window is painted on its own.
    MdiFrame frame(ProgramWindowFactories());
    MapWindow window(frame, nullptr);
    window.resize(kClientWidth + 40, kClientHeight + 40);
    window.show();
    QCoreApplication::processEvents();
    window.LoadDroppedFile(PictureFile(folder));
    AddRectangles(*window.Document(), int(state.range(0)));
    MapWindowState& view = window.Editor()->State();
    view.hScrollPos = 1500;
    view.vScrollPos = 1100;
    view.clientWidth = kClientWidth;
    view.clientHeight = kClientHeight;

    QImage screen(kClientWidth, kClientHeight, QImage::Format_RGB32);
    {
        QPainter first(&screen);
        window.PaintClient(first);  // the first paint after a load builds the outlines' regions
    }
    for (auto _ : state) {
        QPainter painter(&screen);
        window.PaintClient(painter);
        benchmark::DoNotOptimize(screen.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kClientWidth * kClientHeight);
}
BENCHMARK(BM_PaintVisibleRectangle)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

void BM_QtDrawImageReference(benchmark::State& state)
{
    static QTemporaryDir folder;
    const QImage picture = QImage(PictureFile(folder)).convertToFormat(QImage::Format_RGB888);
    QImage screen(kClientWidth, kClientHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&screen);
        painter.drawImage(QPoint(0, 0), picture, QRect(1500, 1100, kClientWidth, kClientHeight));
        benchmark::DoNotOptimize(screen.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kClientWidth * kClientHeight);
}
BENCHMARK(BM_QtDrawImageReference)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunWithRatios(
        argc, argv,
        {{"BM_PaintVisibleRectangle/10/process_time", "BM_QtDrawImageReference/process_time"},
         {"BM_PaintVisibleRectangle/10000/process_time", "BM_QtDrawImageReference/process_time"}});
}
