#include "editor/HoverSelection.h"

#include "editor/AreaHandles.h"
#include "editor/MapEditor.h"
#include "model/MapDocument.h"

bool HitsArea(const MapEditor& editor, size_t index, Point p)
{
    const MapArea& area = editor.Map().Areas()[index];
    if (area.HasGeometry() && editor.Views()[index].region.Contains(p))
        return true;
    const MapWindowState& state = editor.State();
    return IsOnHandle(area, state.pointerContent, state.zoomPercent, state.handleHalfSize);
}

void HoverHitTest(MapEditor& editor, Point p)
{
    MapWindowState& state = editor.State();
    // The chosen area wins where it lies, so that an area chosen from the list under another
    // can be taken with the mouse.
    if (editor.ChosenArea() != nullptr && HitsArea(editor, size_t(state.chosen), p)) {
        state.selected = state.chosen;
        state.marksShown = true;
        return;
    }
    if (state.selected >= 0 && HitsArea(editor, size_t(state.selected), p)) {
        state.marksShown = true;
        return;
    }
    state.selected = -1;
    state.marksShown = false;
    for (size_t i = 0; i < editor.Map().Areas().size(); ++i) {
        if (HitsArea(editor, i, p)) {
            state.selected = int32_t(i);
            state.marksShown = true;
            return;
        }
    }
}
