// The frame's constructor of map windows.

#include "app/ChildFactory.h"
#include "editor/qt/MapWindow.h"

ChildWindow* NewMapWindow(ImageMap* handedOver) { return new MapWindow(handedOver); }
