#include "model/MapArea.h"

#include <algorithm>

#include "model/AppSettings.h"
#include "model/TextLimits.h"

MapArea::MapArea()
{
    ++liveCount;
}

MapArea::~MapArea()
{
    --liveCount;
}

MapArea::MapArea(const MapArea& from)
    : url(from.url), alt(from.alt), target(from.target), title(from.title),
      other(from.other), marksShown(from.marksShown), markSize(from.markSize),
      pointCount(from.pointCount), points(from.points), savedPoints(from.savedPoints),
      savedBounds(from.savedBounds), shape(from.shape), bounds(from.bounds),
      region(from.region), regionBox(from.regionBox), moveLimit(from.moveLimit),
      radius(from.radius), activeVertex(from.activeVertex), dc(from.dc),
      dragAnchor(from.dragAnchor), activeHandle(0), settings(from.settings),
      rubberLine(from.rubberLine), frameWidth(from.frameWidth),
      source(from.source)
{
    ++liveCount;
}

std::unique_ptr<MapArea> MapArea::Copy() const
{
    return std::unique_ptr<MapArea>(new MapArea(*this));
}

void MapArea::ResetGeometry()
{
    pointCount = 0;
    points.fill(Point{});
    region.reset();
    savedPoints.reset();
}

void MapArea::RebuildRegion()
{
    switch (shape) {
    case AreaShape::Rect:
        region = Region::FromRect(bounds);
        break;
    case AreaShape::Circle:
        region = Region::FromEllipse(bounds);
        break;
    case AreaShape::Poly:
        region = Region::FromPolygon(points.data(), std::clamp(pointCount, 0, MaxPoints));
        break;
    case AreaShape::None:
    case AreaShape::Default:
        region.reset();
        break;
    }
}

void MapArea::SetUrl(std::string_view text)
{
    url = CutToCapacity(text, TextCapacity::Url);
}

void MapArea::SetAlt(std::string_view text)
{
    alt = CutToCapacity(text, TextCapacity::Alt);
}

void MapArea::SetTarget(std::string_view text)
{
    target = CutToCapacity(text, TextCapacity::Target);
}

void MapArea::SetTitle(std::string_view text)
{
    title = CutToCapacity(text, TextCapacity::Title);
}

void MapArea::SetOther(std::string_view text)
{
    other = CutToCapacity(text, TextCapacity::Other);
}

void MapArea::AttachSettings(AppSettings* newSettings)
{
    settings = newSettings;
    if (newSettings != nullptr)
        frameWidth = newSettings->borderSize;
}
