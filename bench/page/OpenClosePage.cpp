// Opening and closing a page of many maps in the real program: the frame as the program makes it,
// "Open Html File" of a page of N maps (3 areas each, all over one picture), every window made and
// painted, then "Close All" with "Auto Save Html on Close" on. A whole-process program like the
// start-up ones (run it under Xvfb with -platform xcb, or offscreen); it prints the two times.
//   open_close_page PICTURE MAPS

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "ShownWindow.h"
#include "app/MdiFrame.h"
#include "app/ProgramWindows.h"
#include "app/Startup.h"
#include "model/AppSettings.h"
#include "workspace/Commands.h"

namespace {

QByteArray PageOfMaps(int maps, const QString& picture)
{
    std::string page = "<HTML>\r\n<BODY>\r\n";
    for (int m = 0; m < maps; ++m) {
        const std::string name = "map" + std::to_string(m);
        page += "<IMG SRC=\"" + picture.toStdString() + "\" USEMAP=\"#" + name +
                "\" BORDER=0>\r\n<MAP NAME=\"" + name + "\" >\r\n";
        for (int a = 0; a < 3; ++a)
            page += "<AREA SHAPE=RECT COORDS=\"" + std::to_string(a * 10) + ",0," +
                    std::to_string(a * 10 + 9) + ",9\" HREF=\"p" + std::to_string(a) +
                    ".htm\" ALT=\"Area\" >\r\n";
        page += "</MAP>\r\n";
    }
    page += "</BODY>\r\n</HTML>\r\n";
    return QByteArray::fromStdString(page);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: open_close_page PICTURE MAPS\n");
        return 2;
    }
    QTemporaryDir folder;
    QFile::copy(args[1], folder.filePath(QStringLiteral("picture.gif")));
    const QString pagePath = folder.filePath(QStringLiteral("page.htm"));
    QFile page(pagePath);
    if (!page.open(QIODevice::WriteOnly) ||
        page.write(PageOfMaps(args[2].toInt(), QStringLiteral("picture.gif"))) < 0)
        return 1;
    page.close();

    std::unique_ptr<MdiFrame> frame = StartUp(ProgramWindowFactories());
    frame->show();
    WaitUntilShown(*frame);
    appSettings.autoSaveHtml = 1;

    QElapsedTimer timer;
    timer.start();
    frame->OpenPage(pagePath, frame.get());
    QApplication::processEvents();
    const qint64 opened = timer.restart();
    frame->Command(CMD_CLOSE_ALL);
    QApplication::processEvents();
    const qint64 closed = timer.elapsed();
    std::printf("%d maps: opened in %lld ms, closed in %lld ms\n", args[2].toInt(),
                static_cast<long long>(opened), static_cast<long long>(closed));
    return 0;
}
