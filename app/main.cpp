// Zonewright: an editor for HTML client-side image maps. Files named on the command line (pages
// or pictures) open as File > Recent Files would open them.
#include <QApplication>
#include <QCommandLineParser>
#include <QSessionManager>

#include "app/MdiFrame.h"
#include "app/OpenAnyFile.h"
#include "app/PixelIcon.h"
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
    QApplication::setWindowIcon(
        PixelIcon(QStringLiteral(":/zonewright/icons/zonewright.rgba"), QSize(64, 64)));

    QCommandLineParser commandLine;
    commandLine.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Draws clickable areas over pictures and writes the HTML image map."));
    commandLine.addHelpOption();
    commandLine.addVersionOption();
    commandLine.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "files"),
        QCoreApplication::translate("CommandLine",
                                    "HTML pages to open their maps, or pictures to draw a map over."),
        QCoreApplication::translate("CommandLine", "[files...]"));
    commandLine.process(app);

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
    OpenFilesLater(*frame, commandLine.positionalArguments(), frame.get());

    const int exitCode = QApplication::exec();
    ShutDown();
    frame.reset();
    return exitCode;
}
