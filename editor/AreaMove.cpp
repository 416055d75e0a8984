/*
 * Drags the selected area by small steps. BeginMove notes the anchor and opens a history step,
 * MoveAreaTo turns each pointer position into a distance from the last one, and EndMove closes the
 * step, so the calls must come in that order. The geometry itself changes only through the
 * document.
 */
#include "editor/AreaMove.h"

#include "editor/AreaGeometry.h"
#include "editor/EditHistory.h"
#include "editor/EditorHost.h"
#include "editor/MapEditor.h"
#include "model/MapDocument.h"

void BeginMove(MapEditor& editor, Point p)
{
    MapWindowState& state = editor.State();
    state.drag.anchor = p;
    state.marksShown = false;
    if (const MapArea* area = editor.SelectedArea())
        state.drag.saved = *area;  // where Escape puts it back
    editor.History().BeginStep(kMoveStepName);
}

void MoveAreaTo(MapEditor& editor, Point p)
{
    MapWindowState& state = editor.State();
    if (editor.SelectedArea() == nullptr)
        return;
    const int32_t dx = p.x - state.drag.anchor.x;
    const int32_t dy = p.y - state.drag.anchor.y;
    // The next distance counts from here; with the old anchor, ground already covered would be
    // added again.
    state.drag.anchor = p;
    MoveAreaBy(editor, size_t(state.selected), dx, dy);
}

void MoveAreaBy(MapEditor& editor, size_t index, int32_t dx, int32_t dy)
{
    if (index >= editor.Map().Areas().size())
        return;
    const MapArea& area = editor.Map().Areas()[index];
    if (!area.HasGeometry())
        return;
    // The shift is tried on a local region first, so a refused step leaves the view and the
    // document as they were.
    Region moved = editor.Views()[index].region;
    moved.Offset(dx, dy);
    const Rect box = moved.Box();
    const Rect& limit = editor.Document().Map().imageBounds;
    // An empty picture rectangle sets no limit, and the area then moves freely.
    if (!limit.IsEmpty() && !LiesInside(box, limit))
        return;
    MapArea geometry = area;
    if (area.shape == AreaShape::Rect || area.shape == AreaShape::Circle)
        geometry.bounds = box;  // an area drawn up or left gets ordered here
    else
        OffsetGeometry(geometry, dx, dy);
    editor.Document().SetGeometry(index, geometry);
}

void EndMove(MapEditor& editor)
{
    MapWindowState& state = editor.State();
    editor.Host().SetCursor(state.savedCursor);
    editor.Host().ReleaseMouse();
    state.drag.anchor = Point{};
    state.dragMode = DragMode::None;
    editor.History().EndStep();
}
