#include "htmledit/HtmlMapOpener.h"

#include <QString>

#include "app/ChildFactory.h"
#include "app/Prompts.h"
#include "app/Shell.h"
#include "editor/PictureProblemReport.h"
#include "htmledit/MapExchange.h"
#include "model/HtmlMapReader.h"
#include "model/ImageMap.h"

namespace {

// A new map window takes the reader's record over (it adopts the areas and destroys the record);
// without a window the areas go with the record.
MapWindowCreator WindowCreator(QWidget* owner) {
    return [owner](std::unique_ptr<ImageMap> map) {
        if (CreateMapWindow(owner, map.get()) != nullptr) {
            map.release();
        } else {
            ImageMap::DiscardTemporary(std::move(map));
        }
    };
}

// The maps whose pictures cannot be shown, in one message after all the page's windows are open.
void ShowPictureProblems(const PictureProblemReport& report, QWidget* owner) {
    if (!report.Empty())
        CurrentPrompts().MessageBox(owner, QString::fromStdString(report.Message()), QStringLiteral("Zonewright"),
                                    PromptButtons::Ok, PromptIcon::Warning);
}

}  // namespace

void OpenMapsOfHtmlFile(const QString& path, QWidget* owner) {
    PictureProblemReport report;
    OpenMapsFromHtmlFile(path.toStdString(), WindowCreator(owner));
    ShowPictureProblems(report, owner);
}

void ReloadMapWindowsFromFile(const std::string& path, QWidget* owner) {
    PictureProblemReport report;
    ReloadMapsFromHtmlFile(path, WindowCreator(owner), [](const std::string& title) {
        return FindChildWindow(QStringLiteral("OneMap"), QString::fromStdString(title)) != nullptr;
    });
    ShowPictureProblems(report, owner);
}
