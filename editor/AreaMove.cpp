#include "editor/AreaMove.h"

#include "editor/AreaGeometry.h"
#include "editor/AreaRendering.h"
#include "editor/EditorHost.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"

void BeginMove(MapArea& area, Point p, const std::optional<Rect>& newLimit)
{
    if (newLimit)
        area.moveLimit = *newLimit;
    area.dragAnchor = p;
    HideMarks(area);
}

void MoveAreaTo(MapArea& area, Point p)
{
    const int32_t dx = p.x - area.dragAnchor.x;
    const int32_t dy = p.y - area.dragAnchor.y;
    DrawOutline(area);
    area.dragAnchor = p;
    if (area.region) {
        area.region->Offset(dx, dy);
        RefreshRegionBox(area);
        if (area.moveLimit.IsEmpty() || LiesInside(area.regionBox, area.moveLimit)) {
            if (area.shape == AreaShape::Rect || area.shape == AreaShape::Circle)
                area.bounds = area.regionBox;   // an area drawn up or left gets ordered here
            else
                OffsetGeometry(area, dx, dy);
        } else {
            area.region->Offset(-dx, -dy);
            RefreshRegionBox(area);
        }
    }
    DrawOutline(area);
}

void EndMove(ImageMap& map, EditorHost& host, MapArea& area)
{
    host.SetCursor(map.editor.savedCursor);
    host.ReleaseMouse();
    area.dragAnchor = Point{};
    map.editor.dragMode = DragMode::None;
}
