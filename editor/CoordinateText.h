#pragma once
// Coordinates typed by the user, as a page's COORDS holds them: a rectangle's left, top, right,
// bottom; a circle's centre and radius; a polygon's x,y pairs. Read strictly: whole numbers
// only, separated by commas or spaces, every point inside the picture (when one is loaded),
// a rectangle with some width and height, a circle with a radius, a polygon of 3 to
// MapArea::MaxPoints pairs. Anything else is refused, never half taken.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/TextCatalog.h"

class MapEditor;
struct MapArea;

inline const std::string kEditCoordinatesStepName = ZW_TEXT("CoreTexts", "Edit Coordinates");

// area with its geometry taken from text, or none when text does not fit area's shape (a
// Default area or one without a shape has no coordinates to type). limit: the picture's
// bounds, empty when there is no picture.
std::optional<MapArea> WithTypedCoordinates(const MapArea& area, std::string_view text, const Rect& limit);

// The coordinates of area index of editor's map become text's, one step of its history, when
// they fit (and nothing is under way: a drag or a drawing). False, with nothing changed, otherwise.
bool SetTypedCoordinates(MapEditor& editor, size_t index, std::string_view text);
