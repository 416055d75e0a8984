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

MapArea::MapArea(const MapArea& source)
    : url(source.url), alt(source.alt), target(source.target), title(source.title),
      other(source.other), marksShown(source.marksShown), markSize(source.markSize),
      pointCount(source.pointCount), points(source.points), savedPoints(source.savedPoints),
      savedBounds(source.savedBounds), shape(source.shape), bounds(source.bounds),
      region(source.region), regionBox(source.regionBox), moveLimit(source.moveLimit),
      radius(source.radius), activeVertex(source.activeVertex), dc(source.dc),
      dragAnchor(source.dragAnchor), activeHandle(0), settings(source.settings),
      rubberLine(source.rubberLine), frameWidth(source.frameWidth)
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
