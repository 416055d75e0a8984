#pragma once
// How the frame makes its windows and opens pages, handed to it by main.cpp (and by the tests),
// so that the frame knows the window kinds only by their workspace types.

#include <functional>

class MapChild;
class QString;
class QWidget;
class TextChild;
class Workspace;
struct ImageMap;

struct WindowFactories {
    // A map window, titled "Untitled" until it titles itself. handedOver is the map prepared by
    // the HTML map reader, or none for "&New Map"; a window made takes it over, while after an
    // answer of none the map is still the caller's.
    std::function<MapChild*(Workspace&, ImageMap* handedOver)> newMapWindow;
    // An HTML text window, titled "HTML Edit" until it titles itself, for the map that asked for
    // it (its htmlFile and newTextMode say what to load), or none. The map is linked, never owned.
    std::function<TextChild*(Workspace&, ImageMap* map)> newTextWindow;
    // "Open Html File...": one map window per map found in the page, prompts owned by owner.
    std::function<void(Workspace&, const QString& path, QWidget* owner)> openPage;
};
