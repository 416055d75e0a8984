#pragma once
// The program's own window kinds for the frame: the map window of editor/qt, the text window and
// the page opener of htmledit/.

#include "workspace/WindowFactories.h"

WindowFactories ProgramWindowFactories();
