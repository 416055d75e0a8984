#pragma once
// Moving the selected area with the mouse. The region must stay inside the picture: a step
// that would leave it is refused, and the anchor still follows the pointer, so the area waits
// at the edge and follows again at once when the pointer turns back. The whole move is one
// step of the history. p is in picture coordinates.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Geometry.h"
#include "platform/TextCatalog.h"

class MapEditor;

inline const std::string kMoveStepName = ZW_TEXT("CoreTexts", "Move Area");

void BeginMove(MapEditor& editor, Point p);
void MoveAreaTo(MapEditor& editor, Point p);
// The step of a move: area index by (dx, dy), refused whole when it would leave the picture.
void MoveAreaBy(MapEditor& editor, size_t index, int32_t dx, int32_t dy);
void EndMove(MapEditor& editor);
