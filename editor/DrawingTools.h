#pragma once
// Drawing a new area with the mouse: a rectangle or circle by press, drag and release; a
// polygon by a chain of presses and releases closed with the right button. While it is drawn
// the new area is the window's selectedArea, belongs to the window, and joins the map's list
// only when it is finished and large enough. p is always in picture coordinates.

#include <string>

#include "platform/Geometry.h"

struct ImageMap;
struct MapArea;
class EditorHost;

inline const std::string kPolygonHint = "Use Right Mouse Button To End Polygon";
inline const std::string kPolygonFullHint =
    "Polygon Is Full (50 Points), Use Right Mouse Button To End Polygon";
inline const std::string kAreaSizeErrorCaption = "Area Size Error";
inline const std::string kDrawnAreaTooSmall =
    "Area is smaller than minimum configured size, Discarding.";

// Left press with nothing selected: a new area of the window's tool, anchored at p.
void BeginArea(ImageMap& map, EditorHost& host, Point p);
// Left press while a polygon is open: places a vertex at p. False when the polygon is full and
// the press placed nothing.
bool AddVertex(ImageMap& map, EditorHost& host, Point p);
// Mouse moved with the button down: the open corner or the floating vertex follows p.
void ExtendArea(ImageMap& map, Point p);
// Left release: finishes a rectangle or circle, or leaves a polygon's floating vertex at p.
void ReleaseArea(ImageMap& map, EditorHost& host, Point p);
// Right press while a polygon is open: the floating vertex becomes the last one.
void ClosePolygon(ImageMap& map, EditorHost& host);

// Refreshes regionBox; true when it is narrower or lower than the minimum area size (an
// area without a region counts as having an empty box).
bool IsTooSmall(MapArea& area);

// The rubber first edge of a polygon is in the picture right now.
bool IsFirstEdgeShown(const MapArea& area);
