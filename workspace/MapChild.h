#pragma once
// A map window as the other windows see it: a child that owns one map for its whole life. The
// frame, the text windows and the dialogs tell a map window by this type (qobject_cast), never by
// its title.

#include "workspace/ChildWindow.h"

struct ImageMap;

class MapChild : public ChildWindow {
    Q_OBJECT

public:
    using ChildWindow::ChildWindow;

    // The map, or none once the window is being destroyed.
    virtual ImageMap* OwnedMap() const = 0;

    // Map Properties stored another name or page: the title follows.
    virtual void MapNameChanged() {}
    // Map Properties chose another picture: the window loads it.
    virtual void ReloadPicture() {}
    // Loads the picture file as "Open Image File..." would. True when it was loaded.
    virtual bool LoadPictureFile(const QString&) { return false; }

    // The title's changed mark follows the map's flag: on for a map changed since it was last
    // written.
    void RefreshChangedMark();
};
