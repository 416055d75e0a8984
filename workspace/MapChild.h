#pragma once
// A map window as the other windows see it: a child that owns one map for its whole life. The
// frame, the text windows and the dialogs tell a map window by this type (qobject_cast), never by
// its title.
//
// The link between a map and the text window of its page lives here, not in the map: the map
// window holds the text window it is linked to, and a text window holds the map window it is
// linked to (see TextWindowRecord). Either may go first; a link to a window that is going reads
// none.

#include <QPointer>

#include "workspace/ChildWindow.h"
#include "workspace/TextChild.h"

class Workspace;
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

    // The text window the map is linked to: the one made for it, or the one of its page that its
    // last "File" went to. None once that window is being destroyed.
    TextChild* LinkedTextWindow() const;
    void LinkTextWindow(TextChild* textWindow);

    // Once this window is out of the way, its linked text window (still open then) links to
    // another map window of its page. A kind that replaces WindowDestroying calls this one last.
    void WindowDestroying() override;

private:
    QPointer<TextChild> linkedText_;
};

// The open map window whose map is map; none for a map of no page, or when no open window owns
// it (a map not yet, or no longer, shown).
MapChild* MapWindowOfMap(const Workspace& workspace, const ImageMap& map);
