/*
 * Carries out tool selection, delete, copy and paste for one map editor. Copy and paste meet only
 * in the shared clipboard slot: copy fills it from the target area or the one being drawn, and
 * paste places a duplicate at the last mouse position. Delete and paste each wrap their document
 * change in one history step, then invalidate the view through the host.
 */
#include "editor/AreaCommands.h"

#include "editor/AreaClipboard.h"
#include "editor/AreaGeometry.h"
#include "editor/DrawingTools.h"
#include "editor/EditHistory.h"
#include "editor/EditorHost.h"
#include "editor/MapEditor.h"
#include "editor/PictureView.h"
#include "model/AppSettings.h"
#include "model/MapDocument.h"

namespace {

// Rectangles and circles are placed by the top left of their bounds, polygons by their first
// point; anything else falls back to the origin.
Point ReferencePoint(const MapArea& area)
{
    if (area.shape == AreaShape::Rect || area.shape == AreaShape::Circle)
        return Point{area.bounds.left, area.bounds.top};
    if (area.shape == AreaShape::Poly && !area.points.empty())
        return area.points[0];
    return Point{};
}

}  // namespace

void SelectTool(MapEditor& editor, AreaShape tool)
{
    editor.State().tool = tool;
    appSettings.currentTool = static_cast<int32_t>(tool);
    editor.Host().SetToolButtons(static_cast<int>(tool));
}

void DeleteSelectedArea(MapEditor& editor, DeleteOrigin origin)
{
    // An area being drawn is in no list yet; it is finished or dropped by its own gestures.
    const int32_t target = editor.TargetIndex();
    if (target < 0)
        return;
    // The popup can open during a move or resize; the drag must not outlive its area.
    editor.EndDrag();
    const size_t index = size_t(target);
    editor.History().BeginStep(kDeleteStepName);
    editor.Document().RemoveArea(index);
    editor.History().EndStep();
    editor.Host().Invalidate(false);
    if (origin == DeleteOrigin::PopupMenu)
        ClearAreaClipboard();
}

void CopySelectedArea(const MapEditor& editor)
{
    const MapWindowState& state = editor.State();
    if (state.dragMode == DragMode::Drawing) {
        // The area being drawn is the selection too: its copy holds what is drawn so far.
        if (state.drawing) {
            const MapArea drawn = AreaDrawnSoFar(*state.drawing);
            CopyToAreaClipboard(&drawn);
        } else {
            // With nothing drawn yet the slot is still emptied, so an older copy cannot be pasted.
            CopyToAreaClipboard(nullptr);
        }
        return;
    }
    CopyToAreaClipboard(editor.TargetArea());
}

void PasteArea(MapEditor& editor)
{
    const MapArea* held = AreaClipboardContent();
    if (held == nullptr || !editor.HasPicture())
        return;
    const MapWindowState& state = editor.State();
    const Point q = ClientToPicture(state, state.lastMouse);
    // Placement shifts the geometry, so it works on a copy and the held area keeps its
    // coordinates.
    MapArea copy = *held;
    PlaceCopyAt(copy, q, editor.Map().imageBounds);
    editor.History().BeginStep(kPasteStepName);
    editor.Document().AppendArea(std::move(copy));
    editor.History().EndStep();
    editor.Host().Invalidate(true);
}

void PlaceCopyAt(MapArea& area, Point q, const Rect& limit)
{
    const Point r = ReferencePoint(area);
    OffsetGeometry(area, int64_t{q.x} - r.x, int64_t{q.y} - r.y);
    const Rect b = area.BuildRegion().Box();
    if (LiesInside(b, limit))
        return;
    int64_t dx = 0;
    int64_t dy = 0;
    if (b.top < 0)
        dy = -int64_t{b.top};
    if (limit.bottom < b.bottom)
        dy = int64_t{limit.bottom} - b.bottom;
    if (b.left < 0)
        dx = -int64_t{b.left};
    // With limit.right at 100, a box from 90 to 120 gets dx -20 and ends at 100. When both sides
    // stick out, this later test wins and the right edge fits.
    if (limit.right < b.right)
        dx = int64_t{limit.right} - b.right;
    OffsetGeometry(area, dx, dy);
}
