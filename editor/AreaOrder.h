#pragma once
// Moving the target area (the chosen one, else the selected one) up or down the map's list: the
// first area of the list wins where areas overlap in a browser, so the order is the user's to set.
// Each move is one step of the history; the choice and the selection follow the area.

#include <string>

#include "platform/TextCatalog.h"

class MapEditor;

inline const std::string kMoveUpStepName = ZW_TEXT("CoreTexts", "Move Up");
inline const std::string kMoveDownStepName = ZW_TEXT("CoreTexts", "Move Down");

// direction -1 moves the target area one place towards the front, +1 towards the end. False
// when nothing moved: no target, a drag or drawing under way, or the area already at that end.
bool MoveSelectedArea(MapEditor& editor, int direction);
