/*
 * Builds the request for the page dialog and passes the prompt's answer back as it is.
 */
#include "workspace/ChoosePage.h"

#include <QCoreApplication>

#include "editor/PicturePath.h"
#include "model/ImageMap.h"
#include "workspace/MapChild.h"
#include "workspace/Prompts.h"
#include "workspace/Workspace.h"

// The starting folder depends on the active window: with none active, a window of another kind, or
// a map window that owns no map, initialFolder keeps its default.
std::optional<QString> ChooseHtmlFile(Workspace& workspace, QWidget* owner)
{
    FileDialogRequest request;
    request.owner = owner;
    request.title = QCoreApplication::translate("ChoosePage", "Open HtmlFile");
    request.filters = {HtmlFilesFilter()};
    // The folder of the page or picture the user is working on.
    if (auto* mapWindow = qobject_cast<MapChild*>(workspace.ActiveWindow()))
        if (const ImageMap* map = mapWindow->OwnedMap())
            request.initialFolder = QString::fromStdString(FolderForDialogs(*map));
    request.defaultExtension = QStringLiteral("htm");
    request.overwritePrompt = true;
    return CurrentPrompts().OpenFile(request);
}
