#pragma once
// Maps and areas for tests, built the way the program builds them: through a MapDocument.

#include <memory>
#include <utility>
#include <vector>

#include "model/ImageMap.h"
#include "model/MapArea.h"
#include "model/MapDocument.h"

inline MapArea ShapedArea(AreaShape shape, Rect bounds, std::vector<Point> points = {})
{
    MapArea area;
    area.shape = shape;
    area.bounds = bounds;
    area.points = std::move(points);
    return area;
}

// header's fields with areas in order; it counts as written.
inline ImageMap MapOf(std::vector<MapArea> areas, ImageMap header = {})
{
    MapDocument document;
    document.Record() = std::move(header);
    for (MapArea& area : areas)
        document.AppendArea(std::move(area));
    document.MarkWritten();
    return std::move(document).Release();
}

inline std::unique_ptr<ImageMap> NewMapOf(std::vector<MapArea> areas, ImageMap header = {})
{
    return std::make_unique<ImageMap>(MapOf(std::move(areas), std::move(header)));
}
