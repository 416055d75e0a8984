#pragma once
// Constructors of the two child window kinds, called by the frame's CreateMapWindow and
// CreateTextWindow, which put the new window into the MDI area. Each is defined by the module
// of its window (editor/ and htmledit/). Answer none when the window cannot be made.

class ChildWindow;
struct ImageMap;

// A "OneMap" window, titled "Untitled" until it titles itself. handedOver is the map prepared by
// the HTML map reader, or none for "&New Map"; a window made takes it over (ImageMap::Adopt),
// while after an answer of none the map is still the caller's.
ChildWindow* NewMapWindow(ImageMap* handedOver);

// An "EditHtm" window, titled "HTML Edit" until it titles itself, for the map that asked for it
// (its htmlFile and newTextMode say what to load), or none. The map is linked, never owned.
ChildWindow* NewTextWindow(ImageMap* map);

// "Open Html File...": opens one map window per map found in the file, owned by owner. Defined
// with the window half of the HTML map reader.
class QString;
class QWidget;
void OpenMapsOfHtmlFile(const QString& path, QWidget* owner);
