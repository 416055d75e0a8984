#pragma once
// The window half of reading maps out of a page: each map found opens in a map window.

#include <string>

class QWidget;

// "Re-Load Maps": a map window for each map of the file at path whose window ("%s - %s", or the
// same followed by "*") is not open. owner receives UM_CHILDCREATED for each window made.
void ReloadMapWindowsFromFile(const std::string& path, QWidget* owner);
