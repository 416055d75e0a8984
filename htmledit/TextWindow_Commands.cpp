// The commands of the "edithtm" menu that reach the text window.
#include <QPlainTextEdit>

#include "htmledit/MapExchange.h"
#include "htmledit/TextFileIo.h"
#include "htmledit/TextWindow.h"
#include "model/ImageMap.h"
#include "workspace/ChoosePage.h"
#include "workspace/Commands.h"
#include "workspace/MapChild.h"
#include "workspace/Workspace.h"

void TextWindow::HandleCommand(int id, int)
{
    if (!record_)
        return;
    switch (id) {
    case CMD_OPEN_TEXT_FILE: OpenTextFile(); break;
    case CMD_SAVE_TEXT_FILE: SaveTextFileCommand(); break;
    case CMD_SAVE_TEXT_AS: SaveTextAsCommand(); break;
    case CMD_CLOSE: CloseCommand(); break;
    case CMD_UNDO: Undo(); break;
    case CMD_CUT: Cut(); break;
    case CMD_COPY: edit_->copy(); break;
    case CMD_PASTE: Paste(); break;
    case CMD_DEL: Clear(); break;
    case CMD_SELECT_ALL: edit_->selectAll(); break;
    case CMD_RELOAD_MAPS: ReloadMaps(*this); break;
    case CMD_MAP_PROPERTIES: OpenLinkedMapProperties(); break;
    case CMD_CHECK_PAGE: CheckPage(); break;
    default: break;  // Save Map To's ClipBoard and File belong to map windows: nothing here
    }
}

void TextWindow::OpenTextFile()
{
    const std::optional<QString> chosen = ChooseHtmlFile(Desk(), this);
    if (!chosen)
        return;
    const std::string path = chosen->toStdString();
    const std::optional<LoadedTextFile> loaded = LoadTextFile(*edit_, path);
    if (!loaded)
        return;
    record_->path = path;
    record_->encoding = loaded->encoding;
    record_->lineEnd = loaded->lineEnd;
    SetTitle(*chosen);
    Desk().FileOpened(*chosen);
}

std::string TextWindow::ChooseSavePath(const std::string& initialName)
{
    return SaveHtmlFileDialog(this, initialName, true).value_or(std::string());
}

// A chosen file becomes the window's path only once it is written (SaveTextFile): a failed save
// leaves the window on its page.
void TextWindow::SaveTextFileCommand()
{
    std::string path = record_->path;
    if (path.empty()) {
        path = ChooseSavePath(std::string());
        if (path.empty())
            return;
    }
    if (SaveAndReport(path)) {
        if (ImageMap* map = LinkedMap())
            map->headerChanges = 0;
    }
    RefreshTitle();
}

void TextWindow::SaveTextAsCommand()
{
    const std::string chosen = ChooseSavePath(record_->path);
    if (!chosen.empty())
        SaveAndReport(chosen);
    RefreshTitle();
}

void TextWindow::CloseCommand()
{
    RequestClose();
}

void TextWindow::OpenLinkedMapProperties()
{
    // The map's own window runs the dialog, so its changes come through the map's document as one
    // step of that window's history.
    if (MapChild* mapWindow = LinkedMapWindow())
        mapWindow->HandleCommand(CMD_MAP_PROPERTIES);
}
