// The least a window that shows text costs: a QMainWindow with a menu bar of five menus and a
// status line message, ending once it is on the screen. Beside empty_window_startup it shows what
// Qt's text set-up (the font configuration, the font list, the first glyphs) adds before the first
// word can be drawn; beside frame_startup, what Zonewright's frame costs beyond that.

#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "ShownWindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(800, 600);
    for (const char* title : {"&File", "&Edit", "&View", "&Window", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.show();
    WaitUntilShown(window);
    return 0;
}
