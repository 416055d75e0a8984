/*
 * Builds an area's region from its shape and coordinates, and fills or copies its fields in two
 * groups, geometry and links. The text setters cut to a capacity, while TakeLinks copies the texts
 * as they stand and so relies on from having been cut already.
 */
#include "model/MapArea.h"

#include "model/TextLimits.h"

Region MapArea::BuildRegion() const
{
    switch (shape) {
    case AreaShape::Rect: return Region::FromRect(bounds);
    case AreaShape::Circle: return Region::FromEllipse(bounds);
    case AreaShape::Poly: return Region::FromPolygon(points.data(), PointCount());
    case AreaShape::None:
    case AreaShape::Default: break;
    }
    return Region();
}

bool MapArea::HasGeometry() const
{
    return shape == AreaShape::Rect || shape == AreaShape::Circle || shape == AreaShape::Poly;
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

void MapArea::TakeGeometry(const MapArea& from)
{
    // The source tag belongs to neither group, so an area keeps it through both Take methods and
    // the write-back can still match the area to its tag.
    shape = from.shape;
    bounds = from.bounds;
    radius = from.radius;
    points = from.points;
}

void MapArea::TakeLinks(const MapArea& from)
{
    url = from.url;
    alt = from.alt;
    target = from.target;
    title = from.title;
    other = from.other;
}
