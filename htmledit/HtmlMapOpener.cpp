#include "htmledit/HtmlMapOpener.h"

#include <QCoreApplication>
#include <QString>

#include "editor/PictureProblemReport.h"
#include "model/FileNameOf.h"
#include "model/HtmlMapReader.h"
#include "model/ImageMap.h"
#include "workspace/MapChild.h"
#include "workspace/Prompts.h"
#include "workspace/TextChild.h"
#include "workspace/WindowBatch.h"
#include "workspace/Workspace.h"

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A new map window takes the reader's record over (it adopts the areas and destroys the record);
// without a window the record goes with its areas.
MapWindowCreator WindowCreator(Workspace& workspace, QWidget* owner)
{
    return [&workspace, owner](std::unique_ptr<ImageMap> map) {
        if (workspace.OpenMapWindow(map.get(), owner) != nullptr)
            map.release();
    };
}

// The maps whose pictures cannot be shown, in one message after all the page's windows are open.
void ShowPictureProblems(const PictureProblemReport& report, QWidget* owner)
{
    if (!report.Empty())
        CurrentPrompts().MessageBox(owner, QString::fromStdString(report.Message()),
                                    QStringLiteral("Zonewright"), PromptButtons::Ok, PromptIcon::Warning);
}

// The map identity of the page: a map is open when a map window of its page shows the same MAP
// element.
auto MapWindowOpen(Workspace& workspace)
{
    return [&workspace](const ImageMap& map) {
        for (MapChild* window : workspace.MapWindowsOfPage(map.htmlFile)) {
            const ImageMap* shown = window->OwnedMap();
            if (shown != nullptr && SameMapOfPage(*shown, map))
                return true;
        }
        return false;
    };
}

// A page's map windows come on screen together, once the last is made.
PageReadReport OpenInOneBatch(Workspace& workspace, const std::string& path, QWidget* owner)
{
    const WindowBatch batch(workspace);
    return OpenMapsFromHtmlFile(path, WindowCreator(workspace, owner));
}

PageReadReport ReloadInOneBatch(Workspace& workspace, const std::string& path, QWidget* owner)
{
    const WindowBatch batch(workspace);
    return ReloadMapsFromHtmlFile(path, WindowCreator(workspace, owner), MapWindowOpen(workspace));
}

// What the reader could not do, said where the user sees it: an unreadable page in a box that names
// the file and the reason, a page without maps in the status line, a page beyond the reader's
// limits in a box that says what was left out.
void ReportReading(Workspace& workspace, const PageReadReport& report, const std::string& path,
                   QWidget* owner)
{
    const QString file = Text(path);
    // What the status line said of another page no longer holds once this one's maps are open.
    if (report && report.mapsRead > 0)
        workspace.SetStatusText(QString());
    if (!report) {
        CurrentPrompts().MessageBox(owner,
                                    QCoreApplication::translate("HtmlMapOpener", "Unable to read %1:\n%2")
                                        .arg(file, Text(report.error)),
                                    QCoreApplication::translate("HtmlMapOpener", "Open Html File"),
                                    PromptButtons::Ok, PromptIcon::Warning);
    } else if (report.mapsRead == 0 && report.mapsLeftOut == 0) {
        workspace.SetStatusText(QCoreApplication::translate("HtmlMapOpener", "No image maps found in %1")
                                    .arg(Text(FileNameOf(path, true))));
    } else if (report.mapsLeftOut > 0 || report.areasLeftOut > 0) {
        CurrentPrompts().MessageBox(
            owner,
            QCoreApplication::translate("HtmlMapOpener",
                                        "%1 holds more than Zonewright reads: %2 maps and %3 areas were left "
                                        "out. Saving the page keeps them as they are.")
                .arg(file)
                .arg(report.mapsLeftOut)
                .arg(report.areasLeftOut),
            QCoreApplication::translate("HtmlMapOpener", "Open Html File"), PromptButtons::Ok,
            PromptIcon::Warning);
    }
}

}  // namespace

// "Open Html File" of a page already open is a Re-Load that opens only the maps whose windows
// were closed since, and brings the page's windows to the front.
void OpenMapsOfHtmlFile(Workspace& workspace, const QString& chosen, QWidget* owner)
{
    const std::string path = CanonicalPagePath(chosen);
    TextChild* textWindow = workspace.TextWindowOfPage(path);
    PictureProblemReport pictures;
    if (textWindow == nullptr) {
        const PageReadReport report = OpenInOneBatch(workspace, path, owner);
        ReportReading(workspace, report, path, owner);
        if (report)
            workspace.FileOpened(Text(path));
    } else {
        const QList<MapChild*> before = workspace.MapWindowsOfPage(path);
        ReportReading(workspace, ReloadInOneBatch(workspace, path, owner), path, owner);
        workspace.FileOpened(Text(path));
        workspace.BringToFront(*textWindow, true);
        for (MapChild* window : before)
            workspace.BringToFront(*window, true);
    }
    ShowPictureProblems(pictures, owner);
}

void ReloadMapWindowsFromFile(Workspace& workspace, const std::string& path, QWidget* owner)
{
    PictureProblemReport pictures;
    ReportReading(workspace, ReloadInOneBatch(workspace, path, owner), path, owner);
    ShowPictureProblems(pictures, owner);
}
