#pragma once
// An HTML text window as the other windows see it: a child showing one page as text. The frame
// and the map windows tell a text window by this type (qobject_cast) and find the one of a page by
// its path, never by its title.

#include <string>

#include "workspace/ChildWindow.h"

class TextChild : public ChildWindow {
    Q_OBJECT

public:
    using ChildWindow::ChildWindow;

    // The page shown; empty while the window has none.
    virtual std::string Path() const = 0;

    // A map window of this page has closed: the window links to another map of the page, if one
    // is still open.
    virtual void MapWindowClosed() {}

    // A text window counts as itself and its edit control.
    int CountedWindows() const override { return 2; }
};
