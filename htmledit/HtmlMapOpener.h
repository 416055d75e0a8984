#pragma once
// The window half of reading maps out of a page: each map found opens in a map window, and a page
// already open brings its windows to the front instead of opening them twice.

#include <string>

#include "workspace/PagePath.h"

class QString;
class QWidget;
class Workspace;

// "Open Html File...": opens one map window per map found in the page at path (known by its
// canonical path from here on), prompts owned by owner. A page whose text window is open is read
// again for the maps whose windows were closed since, and its windows come to the front.
void OpenMapsOfHtmlFile(Workspace& workspace, const QString& path, QWidget* owner);

// "Re-Load Maps": a map window for each map of the file at path that no open map window shows (by
// the page's path and the map's MAP element, see SameMapOfPage).
void ReloadMapWindowsFromFile(Workspace& workspace, const std::string& path, QWidget* owner);
