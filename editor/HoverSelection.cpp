#include "editor/HoverSelection.h"

#include "editor/AreaHandles.h"
#include "editor/AreaRendering.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"

bool HitsArea(MapArea& area, Point p)
{
    if (area.region && area.region->Contains(p))
        return true;
    HideMarks(area);
    return IsOnHandle(area, p, false);
}

void HoverHitTest(ImageMap& map, Point p)
{
    MapWindowState& state = map.editor;
    if (state.selectedArea != nullptr && HitsArea(*state.selectedArea, p)) {
        ShowMarks(*state.selectedArea);
        return;
    }
    state.selectedArea = nullptr;
    for (MapArea* area : map.areas) {
        if (HitsArea(*area, p)) {
            state.selectedArea = area;
            ShowMarks(*area);
            return;
        }
    }
}
