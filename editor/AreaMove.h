#pragma once
// Moving the selected area with the mouse. The region must stay inside the area's moveLimit
// (an empty limit allows anything): a step that would leave it is refused, and the anchor
// still follows the pointer, so the area waits at the limit and follows again at once when
// the pointer turns back. p is in picture coordinates.

#include <optional>

#include "platform/Geometry.h"

struct ImageMap;
struct MapArea;
class EditorHost;

// newLimit replaces moveLimit when given (a plain press); a Ctrl+press keeps the old one.
void BeginMove(MapArea& area, Point p, const std::optional<Rect>& newLimit);
void MoveAreaTo(MapArea& area, Point p);
void EndMove(ImageMap& map, EditorHost& host, MapArea& area);
