#pragma once
// What the popup menu and the keys do to areas: choose the tool, delete the target area (the
// chosen one, else the selected one), copy it into the program-wide area clipboard, and paste the
// clipboard's area at the last mouse position. Delete and paste are steps of the history.

#include <string>

#include "model/AreaShape.h"
#include "platform/Geometry.h"
#include "platform/TextCatalog.h"

class MapEditor;
struct MapArea;

inline const std::string kDeleteStepName = ZW_TEXT("CoreTexts", "Delete Area");
inline const std::string kPasteStepName = ZW_TEXT("CoreTexts", "Paste Area");

// The window's tool and the program's current tool; the toolbar shows it.
void SelectTool(MapEditor& editor, AreaShape tool);

// Where the delete comes from decides what follows it.
enum class DeleteOrigin { DeleteKey, PopupMenu };
void DeleteSelectedArea(MapEditor& editor, DeleteOrigin origin);

// The clipboard is emptied, then holds a copy of the target area (or of the area being drawn, as
// drawn so far) when there is one.
void CopySelectedArea(const MapEditor& editor);
// A copy of the clipboard's area, placed with its reference corner at the last mouse
// position and pushed back inside the picture. Nothing without a picture.
void PasteArea(MapEditor& editor);

// Moves the area's reference point (top-left of bounds, or the first vertex) to q, then
// pushes it back inside limit.
void PlaceCopyAt(MapArea& area, Point q, const Rect& limit);
