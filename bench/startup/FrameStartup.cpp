// Zonewright's own start-up as the program makes it (application, settings, the frame with its
// menus, toolbar and status line), ending once the frame is on the screen. Timed as a whole
// process beside empty_window_startup. Point XDG_CONFIG_HOME at a folder of its own to leave
// the user's settings alone.

#include <QApplication>

#include "ShownWindow.h"
#include "app/MdiFrame.h"
#include "app/PixelIcon.h"
#include "app/ProgramWindows.h"
#include "app/Startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zonewright"));
    QApplication::setWindowIcon(
        PixelIcon(QStringLiteral(":/zonewright/icons/zonewright.rgba"), QSize(64, 64)));
    std::unique_ptr<MdiFrame> frame = StartUp(ProgramWindowFactories());
    frame->show();
    WaitUntilShown(*frame);
    return 0;
}
