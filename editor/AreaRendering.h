#pragma once
// The overlay of a map window: outlines, selection decoration and the rubber first edge of a
// polygon, all drawn into the picture's own bitmap (the area's dc) with raster operations that
// undo themselves when repeated. Showing an element and hiding it are the same call; nothing
// here draws on the screen, and a paint never walks the areas.

#include <cstdint>

#include "platform/Bitmap.h"

struct ImageMap;
struct MapArea;

inline constexpr Rgb kOverlayColour{125, 125, 125};

// Frames the region, frameWidth pixels wide along the inside of its border. Nothing without
// a region or drawing surface.
void DrawOutline(const MapArea& area);
// The line points[0]-points[1] of a polygon being drawn, while rubberLine is set.
void DrawFirstEdge(const MapArea& area);
// Crosshair and circle of half-size markSize around (x, y).
void DrawHandleMark(const MapArea& area, int32_t x, int32_t y);
// Draws the selection decoration (handle marks, hatch, inversion) unless it is shown already.
void ShowMarks(MapArea& area);
// Removes the selection decoration when it is shown.
void HideMarks(MapArea& area);
// Every area's outline, in list order: once after a picture load.
void DrawAllOutlines(const ImageMap& map);
