// The map window's "Check Map" and "SVG...": the map checker's findings over the window's record,
// and the map written as an SVG file and as an inline SVG on the clipboard.

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include "check/MapChecker.h"
#include "check/RecordFacts.h"
#include "dialogs/FindingsDialog.h"
#include "editor/MapEditor.h"
#include "editor/qt/MapClientView.h"
#include "editor/qt/MapWindow.h"
#include "htmledit/AtomicFileWriter.h"
#include "htmledit/SystemClipboard.h"
#include "model/FileNameOf.h"
#include "model/ImageMap.h"
#include "model/SvgMapWriter.h"
#include "workspace/Prompts.h"
#include "workspace/Workspace.h"

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

// Needs a live document, since Map() is null without one; HandleCommand tests for it before
// calling here.
void MapWindow::CheckMap()
{
    std::vector<Finding> findings;
    // The area findings carry map number 1, the same number the picture finding below gets, as the
    // window holds a single map.
    CheckMapAreas(MapFactsOf(*Map()), 1, findings);
    // A map window knows no IMG tag: its picture is the one finding of the page kind it can have.
    if (!Map()->imageFile.empty() && Map()->imageBounds.IsEmpty()) {
        Finding picture;
        picture.kind = FindingKind::Picture;
        picture.map = Map()->name;
        picture.mapIndex = 1;
        picture.message = tr("picture \"%1\" of map \"%2\" is not loaded")
                              .arg(Text(Map()->imageFile), Text(Map()->name))
                              .toStdString();
        // Put at the front so that the missing picture is listed ahead of the area findings.
        findings.insert(findings.begin(), std::move(picture));
    }
    // The pointer turns null when the window is destroyed, so a row chosen after that does nothing
    // instead of reaching a dead window.
    QPointer<MapWindow> self(this);
    ShowFindings(this, QCoreApplication::translate("MapWindow", "Check Map - %1").arg(Text(Map()->name)),
                 std::move(findings), [self](const Finding& finding) {
                     // Area 0 means the finding belongs to no single area, so choosing its row
                     // leaves the selection alone.
                     if (self && finding.area != 0)
                         self->SelectAreaNumber(finding.area);
                 });
}

void MapWindow::SelectAreaNumber(size_t n)
{
    // Findings count areas from 1 and the editor from 0: n = 1 chooses index 0. Zero is refused
    // because n - 1 would wrap round to the largest size_t.
    if (n > 0 && editor_)
        editor_->ChooseArea(n - 1);
}

void MapWindow::SaveMapToSvg()
{
    if (Map()->AreaCount() == 0) {
        Desk().SetStatusText(QCoreApplication::translate("MapWindow", "No Selection Areas"));
        return;
    }
    // Built before the file dialog opens, so a map that can't be written is turned down before the
    // user has picked a name.
    std::optional<std::string> file = MapSvgText(*Map(), SvgForm::File);
    if (!file) {
        CurrentPrompts().MessageBox(
            this,
            QCoreApplication::translate(
                "MapWindow", "An SVG map is drawn over its picture: open the map's picture first."),
            QCoreApplication::translate("MapWindow", "Save Map To SVG"), PromptButtons::Ok,
            PromptIcon::Information);
        return;
    }
    FileDialogRequest request;
    request.owner = this;
    request.title = QCoreApplication::translate("MapWindow", "Save Map To SVG");
    request.filters = {
        FileFilter{QCoreApplication::translate("MapWindow", "SVG File(*.svg)"), QStringLiteral("*.svg")}};
    request.defaultExtension = QStringLiteral("svg");
    // A map named "nav" is offered as "nav.svg", one without a name as "map.svg".
    request.initialPath =
        Text(Map()->name.empty() ? std::string("map") : Map()->name) + QStringLiteral(".svg");
    request.overwritePrompt = true;
    const std::optional<QString> chosen = CurrentPrompts().SaveFile(request);
    // Cancelling the dialog ends the command without a message.
    if (!chosen || chosen->isEmpty())
        return;
    const FileWriteResult written = WriteFileAtomically(*chosen, {*file});
    if (!written.ok) {
        CurrentPrompts().MessageBox(
            this,
            QCoreApplication::translate("MapWindow", "Unable to save %1:\n%2").arg(*chosen, written.error),
            QCoreApplication::translate("MapWindow", "Save Map To SVG"), PromptButtons::Ok,
            PromptIcon::Warning);
        return;
    }
    // Reached only after the file has been written, so a cancelled or failed save leaves the
    // clipboard as it was.
    SystemClipboard clipboard;
    clipboard.SetText(MapSvgText(*Map(), SvgForm::Inline).value_or(std::string()));
    Desk().SetStatusText(
        QCoreApplication::translate("MapWindow", "Map saved as %1; the inline SVG is on the clipboard")
            .arg(QFileInfo(*chosen).fileName()));
}
