#pragma once
// The window half of reading maps out of a page: each map found opens in a map window, and a page
// already open brings its windows to the front instead of opening them twice.

#include <string>

class QString;
class QWidget;

// The path windows know a page by: the file's canonical path (links and "." resolved), or the path
// as given when the file does not exist.
std::string CanonicalPagePath(const QString& path);

// "Re-Load Maps": a map window for each map of the file at path that no open map window shows (by
// the page's path and the map's MAP element, see SameMapOfPage). owner receives UM_CHILDCREATED
// for each window made.
void ReloadMapWindowsFromFile(const std::string& path, QWidget* owner);
