#pragma once
// How a map window's view relates to its picture: client to picture coordinates, the picture
// test of a point, and the stem and title rules that follow a picture load.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"

class Picture;
struct ImageMap;
struct MapWindowState;

// Client to content (the zoomed picture, scroll added) and to picture coordinates.
Point ClientToContent(const MapWindowState& state, Point client);
Point ClientToPicture(const MapWindowState& state, Point client);

// Both far edges count as on the picture: (width, height) is inside. False without a picture.
bool IsInPicture(const Picture& picture, Point p);

// The picture file's name cut before its first '.'; none when the name holds no '.'.
std::optional<std::string> PictureStem(std::string_view imageFile);

// "name - page.htm" when the map belongs to an HTML file, else the name: the title a map window
// takes at creation and when the map is renamed, by which the page's windows find it again.
std::string PageTitle(const ImageMap& map);
