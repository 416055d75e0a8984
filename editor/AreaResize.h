#pragma once
// Resizing the selected area by one of its handles: a corner of a rectangle, a side middle of
// a circle (the opposite sides stay, so the ellipse stretches), or one polygon vertex. A resize
// that ends too small is undone with a message. p is in picture coordinates.

#include <string>

#include "platform/Geometry.h"

struct ImageMap;
struct MapArea;
class EditorHost;

inline const std::string kResizedAreaTooSmall = "Area is smaller than minimum configured size";

void BeginResize(MapArea& area, Point p);
void ResizeAreaTo(MapArea& area, Point p);
void EndResize(ImageMap& map, EditorHost& host, MapArea& area);
// Puts back the geometry saved when the resize began.
void RestoreGeometry(MapArea& area);
