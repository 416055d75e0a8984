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
    // A map of no page belongs to no page's windows. Else the map itself finds its window: its
    // page's path need not be compared with every window's, nor looked up on disk.
    if (map.htmlFile.empty())
        return nullptr;
    for (ChildWindow* window : workspace.Windows()) {
        auto* mapWindow = qobject_cast<MapChild*>(window);
        if (mapWindow != nullptr && mapWindow->OwnedMap() == &map)
            return mapWindow;
    }
    return nullptr;
}
