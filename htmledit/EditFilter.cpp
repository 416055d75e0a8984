#include "htmledit/EditFilter.h"

#include <QKeyEvent>

#include "htmledit/TextWindow.h"
#include "model/ImageMap.h"

EditFilter::EditFilter(TextWindow& window) : QObject(&window), window_(window) {}

void EditFilter::BeforeEdit(EditKind kind) {
    if (kind == EditKind::Paste) {
        if (ImageMap* map = window_.LinkedMap()) map->headerChanges = 0;
    }
    if (window_.IsModified()) window_.RefreshTitle();
}

bool EditFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        BeforeEdit(key->matches(QKeySequence::Paste) ? EditKind::Paste : EditKind::Key);
    }
    return QObject::eventFilter(watched, event);
}
