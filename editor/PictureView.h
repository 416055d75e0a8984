#pragma once
// How a map window's view relates to its picture: client to picture coordinates, the picture
// test of a point, handing the picture's drawing surface to the areas, and the stem and title
// rules that follow a picture load.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"

struct ImageMap;
struct MapWindowState;
class Canvas;

Point ClientToPicture(const MapWindowState& state, Point client);

// Both far edges count as on the picture: (width, height) is inside. False without a picture.
bool IsInPicture(const ImageMap& map, Point p);

// The map's drawing surface, null while no picture is loaded.
Canvas* PictureSurface(const ImageMap& map);

// Every area of the list, and the one being drawn, draws into the picture from now on and is
// kept inside imageBounds; a fresh picture carries no decoration.
void AttachAreasToPicture(ImageMap& map);
// Before the picture goes away: no area may keep drawing into a freed surface.
void DetachAreasFromPicture(ImageMap& map);

// The picture file's name cut before its first '.'; none when the name holds no '.'.
std::optional<std::string> PictureStem(std::string_view imageFile);

// "name - page.htm" when the map belongs to an HTML file, else the name: the title a map window
// takes at creation and when the map is renamed, by which the page's windows find it again.
std::string PageTitle(const ImageMap& map);
