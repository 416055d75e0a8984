#include "htmledit/EditFilter.h"

#include <QEvent>

#include "htmledit/TextWindow.h"
#include "model/ImageMap.h"

EditFilter::EditFilter(TextWindow& window) : QObject(&window), window_(window)
{
}

void EditFilter::BeforeEdit(EditKind kind)
{
    if (kind == EditKind::Paste) {
        if (ImageMap* map = window_.LinkedMap())
            map->headerChanges = 0;
    }
    if (window_.IsModified())
        window_.RefreshTitle();
}

bool EditFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A paste key is a key like any other here; the paste it makes is announced by the control as
    // the text goes in (EditControl).
    if (event->type() == QEvent::KeyPress)
        BeforeEdit(EditKind::Key);
    return QObject::eventFilter(watched, event);
}
