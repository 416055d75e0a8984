#include "htmledit/HtmlMapOpener.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>

#include "app/ChildFactory.h"
#include "app/ChildWindow.h"
#include "app/Prompts.h"
#include "app/RecentFiles.h"
#include "app/Shell.h"
#include "editor/PictureProblemReport.h"
#include "htmledit/MapExchange.h"
#include "model/FileNameOf.h"
#include "model/HtmlMapReader.h"
#include "model/ImageMap.h"

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A new map window takes the reader's record over (it adopts the areas and destroys the record);
// without a window the record goes with its areas.
MapWindowCreator WindowCreator(QWidget* owner) {
    return [owner](std::unique_ptr<ImageMap> map) {
        if (CreateMapWindow(owner, map.get()) != nullptr) map.release();
    };
}

// The maps whose pictures cannot be shown, in one message after all the page's windows are open.
void ShowPictureProblems(const PictureProblemReport& report, QWidget* owner) {
    if (!report.Empty())
        CurrentPrompts().MessageBox(owner, QString::fromStdString(report.Message()), QStringLiteral("Zonewright"),
                                    PromptButtons::Ok, PromptIcon::Warning);
}

bool IsMapWindowOpen(const ImageMap& map) {
    for (ChildWindow* window : MapWindowsOfFile(map.htmlFile)) {
        const ImageMap* shown = window->OwnedMap();
        if (shown != nullptr && SameMapOfPage(*shown, map)) return true;
    }
    return false;
}

void BringToFront(ChildWindow* window) {
    QMdiSubWindow* sub = window != nullptr ? window->SubWindow() : nullptr;
    if (sub == nullptr) return;
    if (sub->isMinimized()) sub->showNormal();
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
}

// What the reader could not do, said where the user sees it: an unreadable page in a box that names
// the file and the reason, a page without maps in the status line, a page beyond the reader's
// limits in a box that says what was left out.
void ReportReading(const PageReadReport& report, const std::string& path, QWidget* owner) {
    const QString file = Text(path);
    if (!report) {
        CurrentPrompts().MessageBox(owner, QStringLiteral("Unable to read %1:\n%2").arg(file, Text(report.error)),
                                    QStringLiteral("Open Html File"), PromptButtons::Ok, PromptIcon::Warning);
    } else if (report.mapsRead == 0 && report.mapsLeftOut == 0) {
        SetStatusText(QStringLiteral("No image maps found in %1").arg(Text(FileNameOf(path, true))));
    } else if (report.mapsLeftOut > 0 || report.areasLeftOut > 0) {
        CurrentPrompts().MessageBox(
            owner,
            QStringLiteral("%1 holds more than Zonewright reads: %2 maps and %3 areas were left out. "
                           "Saving the page keeps them as they are.")
                .arg(file)
                .arg(report.mapsLeftOut)
                .arg(report.areasLeftOut),
            QStringLiteral("Open Html File"), PromptButtons::Ok, PromptIcon::Warning);
    }
}

}  // namespace

std::string CanonicalPagePath(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return (canonical.isEmpty() ? path : canonical).toStdString();
}

// "Open Html File" of a page already open is a Re-Load that opens only the maps whose windows
// were closed since, and brings the page's windows to the front.
void OpenMapsOfHtmlFile(const QString& chosen, QWidget* owner) {
    const std::string path = CanonicalPagePath(chosen);
    ChildWindow* textWindow = FindChildByTitle("EditHtm", path);
    PictureProblemReport pictures;
    if (textWindow == nullptr) {
        const PageReadReport report = OpenMapsFromHtmlFile(path, WindowCreator(owner));
        ReportReading(report, path, owner);
        if (report) NoteRecentFile(Text(path));
    } else {
        const std::vector<ChildWindow*> before = MapWindowsOfFile(path);
        ReportReading(ReloadMapsFromHtmlFile(path, WindowCreator(owner), IsMapWindowOpen), path, owner);
        NoteRecentFile(Text(path));
        BringToFront(textWindow);
        for (ChildWindow* window : before) BringToFront(window);
    }
    ShowPictureProblems(pictures, owner);
}

void ReloadMapWindowsFromFile(const std::string& path, QWidget* owner) {
    PictureProblemReport pictures;
    ReportReading(ReloadMapsFromHtmlFile(path, WindowCreator(owner), IsMapWindowOpen), path, owner);
    ShowPictureProblems(pictures, owner);
}
