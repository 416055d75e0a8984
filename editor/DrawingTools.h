#pragma once
// Drawing a new area with the mouse: a rectangle or circle by press, drag and release; a
// polygon by a chain of presses and releases closed with the right button. While it is drawn
// the new area is the window's (MapWindowState::drawing) and joins the map's list only when it
// is finished and large enough, as one step of the history. p is always in picture coordinates.

#include <string>

#include "platform/Geometry.h"
#include "platform/TextCatalog.h"

class MapEditor;
struct DrawnArea;
struct MapArea;

inline const std::string kPolygonHint = ZW_TEXT("CoreTexts", "Use Right Mouse Button To End Polygon");
inline const std::string kPolygonFullHint =
    ZW_TEXT("CoreTexts", "Polygon Is Full (50 Points), Use Right Mouse Button To End Polygon");
inline const std::string kAreaSizeErrorCaption = ZW_TEXT("CoreTexts", "Area Size Error");
inline const std::string kDrawnAreaTooSmall =
    ZW_TEXT("CoreTexts", "Area is smaller than minimum configured size, Discarding.");
inline const std::string kDrawStepName = ZW_TEXT("CoreTexts", "Draw Area");

// Left press with nothing selected: a new area of the window's tool, anchored at p.
void BeginArea(MapEditor& editor, Point p);
// Left press while a polygon is open: places a vertex at p. False when the polygon is full and
// the press placed nothing.
bool AddVertex(MapEditor& editor, Point p);
// Mouse moved with the button down: the open corner or the floating vertex follows p.
void ExtendArea(MapEditor& editor, Point p);
// Left release: finishes a rectangle or circle, or leaves a polygon's floating vertex at p.
void ReleaseArea(MapEditor& editor, Point p);
// Right press while a polygon is open: the floating vertex becomes the last one.
void ClosePolygon(MapEditor& editor);

// A box narrower or lower than the minimum area size.
bool IsTooSmall(const Rect& regionBox);

// The area as drawn up to now: its placed vertices, without the floating one.
MapArea AreaDrawnSoFar(const DrawnArea& drawn);
// Hands a finished area to the map, as one step of the history, its outline frameWidth wide.
void AddToMap(MapEditor& editor, MapArea area, int32_t frameWidth);

// The rubber first edge of a polygon is shown right now.
bool IsFirstEdgeShown(const DrawnArea& drawn);
