// What the map exchange asks of a text window while a map window puts its map into the text.
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "htmledit/MapExchange.h"
#include "htmledit/PageWriteBack.h"
#include "htmledit/SystemClipboard.h"
#include "htmledit/TextWindow.h"
#include "model/ImageMap.h"
#include "workspace/Workspace.h"

void TextWindow::ScrollToStartWithoutSelection()
{
    edit_->setFocus();
    QTextCursor cursor = edit_->textCursor();
    cursor.clearSelection();
    edit_->setTextCursor(cursor);
    edit_->verticalScrollBar()->setValue(0);
}

// A call that arrives while the window is going finds nothing to do (here and below).
void TextWindow::LinkForExchange(MapChild& mapWindow)
{
    if (!record_)
        return;
    emit ExchangeStepReached(ExchangeStep::Link);
    ScrollToStartWithoutSelection();
    LinkMapWindow(&mapWindow);
    if (IsMinimized()) {
        if (QMdiSubWindow* sub = SubWindow())
            sub->showNormal();
    }
}

void TextWindow::SelectLinkedMapBlock()
{
    if (!record_)
        return;
    emit ExchangeStepReached(ExchangeStep::Select);
    if (ImageMap* map = LinkedMap(); map != nullptr && map->replaceBlock)
        SelectMapBlock(*this);
}

void TextWindow::PasteLinkedMap()
{
    if (!record_)
        return;
    emit ExchangeStepReached(ExchangeStep::Paste);
    MapChild* mapWindow = LinkedMapWindow();
    ImageMap* map = mapWindow != nullptr ? mapWindow->OwnedMap() : nullptr;
    // replaceBlock says the clipboard got the map's text: the map goes into its own element of the
    // page, or, when the page holds none, in at the caret as that text.
    if (map != nullptr && map->replaceBlock) {
        if (WriteMapIntoText(*this, *mapWindow) == WriteInResult::NotFound) {
            const size_t at = CaretOffset(*this);
            PasteMapText();
            AdoptPastedMap(*this, *map, at);
        }
    } else {
        PasteMapText();
    }
    if (map != nullptr)
        map->replaceBlock = 0;
    EmptyClipboard();
    RefreshTitle();
    if (map != nullptr)
        map->headerChanges = 0;
}

void TextWindow::MapWindowClosed()
{
    if (!record_)
        return;
    const QList<MapChild*> maps = Desk().MapWindowsOfPage(record_->path);
    record_->mapWindow = maps.isEmpty() ? nullptr : maps.front();
}
