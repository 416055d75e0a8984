#pragma once
// What the popup menu and the keys do to areas: choose the tool, delete the selected area,
// copy it into the program-wide area clipboard, and paste the clipboard's area at the last
// mouse position.

#include "model/AreaShape.h"
#include "platform/Geometry.h"

struct ImageMap;
struct MapArea;
class EditorHost;

// The window's tool and the program's current tool; the toolbar shows it.
void SelectTool(ImageMap& map, EditorHost& host, AreaShape tool);

// Where the delete comes from decides what follows it.
enum class DeleteOrigin { DeleteKey, PopupMenu };
void DeleteSelectedArea(ImageMap& map, EditorHost& host, DeleteOrigin origin);

// The clipboard is emptied, then holds a copy of the selected area when there is one.
void CopySelectedArea(const ImageMap& map);
// A copy of the clipboard's area, placed with its reference corner at the last mouse
// position and pushed back inside the picture. Nothing without a picture to draw into.
void PasteArea(ImageMap& map, EditorHost& host);

// Moves the area's reference point (top-left of bounds, or the first vertex) to q, then
// pushes it back inside moveLimit; the region follows.
void PlaceCopyAt(MapArea& area, Point q);
