// Keys: nudging the selected area, choosing areas in the list's order, abandoning a gesture or
// the choice.

#include "editor/AreaMove.h"
#include "editor/EditorHost.h"
#include "editor/MapEditor.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"

bool MapEditor::KeyPress(EditorKey key, bool shift)
{
    const int32_t step = shift ? kShiftNudgeStep : kNudgeStep;
    switch (key) {
    case EditorKey::Left: return Nudge(-step, 0);
    case EditorKey::Right: return Nudge(step, 0);
    case EditorKey::Up: return Nudge(0, -step);
    case EditorKey::Down: return Nudge(0, step);
    case EditorKey::Tab: ChooseNeighbour(1); return true;
    case EditorKey::BackTab: ChooseNeighbour(-1); return true;
    case EditorKey::Escape: return AbandonGesture();
    }
    return false;
}

bool MapEditor::Nudge(int32_t dx, int32_t dy)
{
    const int32_t target = TargetIndex();
    if (state_.dragMode != DragMode::None || target < 0)
        return false;
    // A run of nudges of one area, nothing else changed in between, is one step.
    if (!(nudgeRun_ && nudged_ == target && history_.ContinueStep(kNudgeStepName)))
        history_.BeginStep(kNudgeStepName);
    nudging_ = true;
    // The move a drag makes by (dx, dy), with its stop at the picture's edge.
    MoveAreaBy(*this, size_t(target), dx, dy);
    nudging_ = false;
    history_.EndStep();
    nudgeRun_ = true;
    nudged_ = target;
    if (target == state_.selected)
        state_.marksShown = true;
    host_.Invalidate(false);
    return true;
}

void MapEditor::ChooseNeighbour(int direction)
{
    const size_t count = Map().Areas().size();
    if (count == 0 || state_.dragMode != DragMode::None)
        return;
    const int64_t n = int64_t(count);
    const int32_t target = TargetIndex();
    const int64_t from = target >= 0 ? target : (direction > 0 ? -1 : n);
    ChooseArea(size_t(((from + direction) % n + n) % n));
}

bool MapEditor::AbandonGesture()
{
    switch (state_.dragMode) {
    case DragMode::None:
        // Nothing under way: the chosen area (Tab, the area list) is let go instead.
        if (state_.chosen < 0)
            return false;
        SetChosen(-1);
        return true;
    case DragMode::Moving:
    case DragMode::Resizing:
        // Back where the gesture found it: the step then holds no change and is dropped.
        if (SelectedArea() != nullptr)
            document_.SetGeometry(size_t(state_.selected), state_.drag.saved);
        break;
    case DragMode::Drawing:
        host_.SetStatusText(std::string());  // the polygon's hint goes with it
        break;
    }
    AbandonDrag();
    state_.marksShown = state_.selected >= 0;
    host_.Invalidate(true);
    ShowReadout();
    return true;
}
