// Zonewright: an editor for HTML client-side image maps. The command line is not used.
#include <QApplication>
#include <QSessionManager>

#include "app/MdiFrame.h"
#include "app/PngPixmap.h"
#include "app/ProgramWindows.h"
#include "app/Startup.h"
#include "app/Translations.h"
#include "workspace/VersionText.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Zonewright"));
    QApplication::setApplicationVersion(GetProductVersionText());
    QApplication::setDesktopFileName(QStringLiteral("zonewright"));
    QApplication::setWindowIcon(PngIcon(QStringLiteral(":/zonewright/icons/zonewright.png")));

    std::unique_ptr<MdiFrame> frame = StartUp(ProgramWindowFactories());
    QObject::connect(frame.get(), &MdiFrame::Closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // The session ending closes the children as a close of the frame does; one that stays open
    // keeps the session from ending.
    MdiFrame* shown = frame.get();
    QObject::connect(&app, &QGuiApplication::commitDataRequest, shown, [shown](QSessionManager& manager) {
        // A close that has to wait for a map's save goes on; the session does not end meanwhile.
        if (shown->CloseAllChildren() != CloseOutcome::Closed)
            manager.cancel();
    });
    frame->show();

    const int exitCode = QApplication::exec();
    ShutDown();
    frame.reset();
    return exitCode;
}
