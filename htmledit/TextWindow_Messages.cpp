// The messages map windows send a text window while they put their map into its text.
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "htmledit/MapExchange.h"
#include "htmledit/PageWriteBack.h"
#include "htmledit/SystemClipboard.h"
#include "htmledit/TextWindow.h"
#include "model/ImageMap.h"

bool TextWindow::HandleMessage(WindowMessage& message) {
    const QEvent::Type type = message.type();
    if (type != UM_LINKTEXTWINDOW && type != UM_SENDMAPTOTEXT && type != UM_PASTEMAPTEXT &&
        type != UM_MAPCLOSED) {
        return ChildWindow::HandleMessage(message);
    }
    // A message that arrives while the window is going finds nothing to do.
    if (!record_) return true;
    if (type == UM_LINKTEXTWINDOW) {
        OnLinkTextWindow(message.lParamAs<ImageMap>());
    } else if (type == UM_SENDMAPTOTEXT) {
        if (ImageMap* map = LinkedMap(); map != nullptr && map->replaceBlock) SelectMapBlock(*this);
    } else if (type == UM_PASTEMAPTEXT) {
        OnPasteMapText();
    } else {
        OnMapClosed();
    }
    return true;
}

void TextWindow::ScrollToStartWithoutSelection() {
    edit_->setFocus();
    QTextCursor cursor = edit_->textCursor();
    cursor.clearSelection();
    edit_->setTextCursor(cursor);
    edit_->verticalScrollBar()->setValue(0);
}

void TextWindow::OnLinkTextWindow(ImageMap* map) {
    ScrollToStartWithoutSelection();
    LinkMap(map);
    if (IsMinimized()) {
        if (QMdiSubWindow* sub = SubWindow()) sub->showNormal();
    }
}

void TextWindow::OnPasteMapText() {
    ImageMap* map = LinkedMap();
    // replaceBlock says the clipboard got the map's text: the map goes into its own element of the
    // page, or, when the page holds none, in at the caret as that text.
    if (map != nullptr && map->replaceBlock) {
        if (WriteMapIntoText(*this, *map) == WriteInResult::NotFound) {
            const size_t at = CaretOffset(*this);
            PasteMapText();
            AdoptPastedMap(*this, *map, at);
        }
    } else {
        PasteMapText();
    }
    if (map != nullptr) map->replaceBlock = 0;
    EmptyClipboard();
    RefreshTitle();
    if (map != nullptr) map->headerChanges = 0;
}

void TextWindow::OnMapClosed() {
    record_->map = nullptr;
    const std::vector<ChildWindow*> maps = MapWindowsOfFile(record_->path);
    if (!maps.empty()) record_->map = maps.front()->OwnedMap();
}
