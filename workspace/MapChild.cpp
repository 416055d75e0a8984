#include "workspace/MapChild.h"

#include <QMetaObject>

#include "model/ImageMap.h"
#include "workspace/Workspace.h"

void MapChild::RefreshChangedMark()
{
    const ImageMap* map = OwnedMap();
    SetChangedMark(map != nullptr && map->changedSinceWritten);
}

TextChild* MapChild::LinkedTextWindow() const
{
    if (!linkedText_ || linkedText_->IsBeingDestroyed())
        return nullptr;
    return linkedText_.data();
}

void MapChild::LinkTextWindow(TextChild* textWindow)
{
    linkedText_ = textWindow;
}

void MapChild::WindowDestroying()
{
    // Queued, so that this window has left the page's map windows when the text window looks;
    // a text window gone by then is not called.
    if (TextChild* textWindow = LinkedTextWindow())
        QMetaObject::invokeMethod(
            textWindow, [textWindow] { textWindow->MapWindowClosed(); }, Qt::QueuedConnection);
    linkedText_ = nullptr;
}

MapChild* MapWindowOfMap(const Workspace& workspace, const ImageMap& map)
{
    for (MapChild* window : workspace.MapWindowsOfPage(map.htmlFile))
        if (window->OwnedMap() == &map)
            return window;
    return nullptr;
}
