/*
 * Swaps the target area with its neighbour in the document's list, as one history step. Everything
 * that can refuse the move is checked before the step is opened, so a refusal leaves no empty
 * step.
 */
#include "editor/AreaOrder.h"

#include "editor/EditHistory.h"
#include "editor/EditorHost.h"
#include "editor/MapEditor.h"
#include "model/MapDocument.h"

bool MoveSelectedArea(MapEditor& editor, int direction)
{
    const int32_t target = editor.TargetIndex();
    if (target < 0 || editor.State().dragMode != DragMode::None || (direction != -1 && direction != 1))
        return false;
    const size_t from = size_t(target);
    const size_t count = editor.Map().Areas().size();
    // With three areas, index 0 cannot go up and index 2 cannot go down.
    if (from >= count || (direction < 0 && from == 0) || (direction > 0 && from + 1 >= count))
        return false;
    const size_t to = direction < 0 ? from - 1 : from + 1;
    editor.History().BeginStep(direction < 0 ? kMoveUpStepName : kMoveDownStepName);
    editor.Document().MoveArea(from, to);
    editor.History().EndStep();
    editor.Host().Invalidate(false);
    return true;
}
