#pragma once
// What the status line's panes show of a map view: its zoom, the pointer's picture
// coordinates while it is over the picture, and the size of the area being drawn or resized.
// Worked out in the editing core so that the texts are tested without a window.

#include <optional>
#include <string>

#include "platform/Geometry.h"

struct MapArea;

struct ViewReadout {
    std::string zoom;      // "100 %"
    std::string position;  // "120, 45"; empty while the pointer is off the picture
    std::string size;      // "120 × 80", "r 40", "5 points"; empty unless drawing or resizing

    bool operator==(const ViewReadout&) const = default;
};

std::string ZoomText(int32_t percent);
std::string PositionText(std::optional<Point> picturePoint);
// The size of an area as it is being shaped: width × height of a rectangle (however it was
// drawn), the radius a circle is written with, a polygon's number of points.
std::string SizeText(const MapArea& area);
