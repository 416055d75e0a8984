#include "editor/MapEditor.h"

#include "editor/AreaCommands.h"
#include "editor/AreaRowList.h"
#include "editor/DrawingTools.h"
#include "editor/EditorCommands.h"
#include "editor/EditorHost.h"
#include "editor/ZoomScale.h"
#include "model/AppSettings.h"
#include "model/MapDocument.h"

namespace {

constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;

}  // namespace

MapEditor::MapEditor(MapDocument& document, EditorHost& host, CursorKind currentCursor)
    : document_(document), host_(host), history_(document), scroller_(state_, host)
{
    // The stored tool may hold any number; only the three drawing tools make areas.
    const int32_t stored = appSettings.currentTool;
    state_.tool = stored >= 1 && stored <= 3 ? static_cast<AreaShape>(stored) : AreaShape::Rect;
    state_.savedCursor = currentCursor;
    views_.Rebuild(document_.Map());
    document_.AddObserver(views_);
    document_.AddObserver(*this);
}

MapEditor::~MapEditor()
{
    document_.RemoveObserver(*this);
    document_.RemoveObserver(views_);
}

const ImageMap& MapEditor::Map() const
{
    return document_.Map();
}

bool MapEditor::HasPicture() const
{
    return picture_->Surface() != nullptr;
}

const MapArea* MapEditor::SelectedArea() const
{
    if (state_.dragMode == DragMode::Drawing || state_.selected < 0 ||
        size_t(state_.selected) >= Map().Areas().size())
        return nullptr;
    return &Map().Areas()[size_t(state_.selected)];
}

const MapArea* MapEditor::ChosenArea() const
{
    if (state_.chosen < 0 || size_t(state_.chosen) >= Map().Areas().size())
        return nullptr;
    return &Map().Areas()[size_t(state_.chosen)];
}

int32_t MapEditor::TargetIndex() const
{
    if (state_.dragMode == DragMode::Drawing)
        return -1;
    if (ChosenArea() != nullptr)
        return state_.chosen;
    return SelectedArea() != nullptr ? state_.selected : -1;
}

const MapArea* MapEditor::TargetArea() const
{
    const int32_t index = TargetIndex();
    return index >= 0 ? &Map().Areas()[size_t(index)] : nullptr;
}

namespace {

// Keeps index on its area through one change of the list; false when the area is gone.
bool FollowArea(int32_t& index, const MapChange& change)
{
    if (index < 0)
        return true;
    switch (change.kind) {
    case MapChange::Kind::Inserted:
        if (size_t(index) >= change.index)
            ++index;
        return true;
    case MapChange::Kind::Removed:
        if (size_t(index) == change.index)
            return false;
        if (size_t(index) > change.index)
            --index;
        return true;
    case MapChange::Kind::Cleared: return false;
    case MapChange::Kind::Moved: {
        const int32_t from = int32_t(change.index);
        const int32_t to = int32_t(change.to);
        if (index == from)
            index = to;
        else if (from < index && index <= to)
            --index;
        else if (to <= index && index < from)
            ++index;
        return true;
    }
    case MapChange::Kind::Geometry:
    case MapChange::Kind::Links:
    case MapChange::Kind::Header: return true;
    }
    return true;
}

}  // namespace

void MapEditor::MapChanged(const MapChange& change)
{
    // Any other change between two nudges makes the second one a step of its own.
    if (!nudging_)
        nudgeRun_ = false;
    // The area being drawn is in no list, so clearing the list leaves it alone.
    const bool keepsDrawing = change.kind == MapChange::Kind::Cleared && state_.dragMode == DragMode::Drawing;
    if (!keepsDrawing && !FollowArea(state_.selected, change)) {
        AbandonDrag();
        state_.selected = -1;
        state_.marksShown = false;
    }
    if (!FollowArea(state_.chosen, change))
        state_.chosen = -1;
    host_.Invalidate(false);
}

void MapEditor::Character(int code)
{
    if (code == kCtrlC)
        host_.PostToSelf(PostedRequest::CopyArea);
    else if (code == kCtrlV)
        host_.PostToSelf(PostedRequest::PasteArea);
}

void MapEditor::DeleteKeyUp()
{
    if (state_.dragMode == DragMode::None && TargetIndex() >= 0)
        DeleteSelectedArea(*this, DeleteOrigin::DeleteKey);
}

void MapEditor::CopyRequested()
{
    CopySelectedArea(*this);
}

void MapEditor::PasteRequested()
{
    PasteArea(*this);
}

bool MapEditor::CanUndo() const
{
    return state_.dragMode == DragMode::None && history_.CanUndo();
}

bool MapEditor::CanRedo() const
{
    return state_.dragMode == DragMode::None && history_.CanRedo();
}

void MapEditor::Undo()
{
    if (CanUndo())
        history_.Undo();
}

void MapEditor::Redo()
{
    if (CanRedo())
        history_.Redo();
}

void MapEditor::EditSelectedAreaProperties()
{
    if (state_.dragMode == DragMode::Drawing) {
        if (!state_.drawing)
            return;
        // The new area is the window's until it is finished; the dialog shows it as drawn so far.
        const MapArea shown = AreaDrawnSoFar(*state_.drawing);
        if (std::optional<MapArea> edited = host_.EditAreaProperties(shown))
            TakeDrawnAreaProperties(shown, *edited);
        return;
    }
    const int32_t target = TargetIndex();
    if (target < 0)
        return;
    const size_t index = size_t(target);
    if (std::optional<MapArea> edited = host_.EditAreaProperties(Map().Areas()[index])) {
        // The coordinates typed in the dialog and its fields are one step.
        history_.BeginStep(kAreaPropertiesStepName);
        document_.SetGeometry(index, *edited);
        document_.SetLinks(index, *edited);
        history_.EndStep();
        host_.Invalidate(true);
    }
}

void MapEditor::TakeDrawnAreaProperties(const MapArea& shown, const MapArea& edited)
{
    DrawnArea& drawn = *state_.drawing;
    drawn.area.TakeLinks(edited);
    if (RowOf(edited).coords == RowOf(shown).coords)
        return;  // the drawing goes on, with its new links
    // Typed coordinates describe the whole area: it is finished as typed, with its links, as
    // one step, as a release or the right button would finish it.
    const size_t countBefore = Map().Areas().size();
    const int32_t frameWidth = drawn.frameWidth;
    MapArea typed = edited;
    host_.SetStatusText(std::string());  // a polygon's hint goes with the drawing
    AbandonDrag();
    AddToMap(*this, std::move(typed), frameWidth);
    ChooseIfAdded(countBefore);
    host_.Invalidate(true);
    ShowReadout();
}

void MapEditor::OpenAreaProperties(size_t index)
{
    if (state_.dragMode != DragMode::None || index >= Map().Areas().size())
        return;
    SetChosen(int32_t(index));
    EditSelectedAreaProperties();
}

bool MapEditor::Command(int id, int detail)
{
    switch (id) {
    case CMD_POPUP_RECTANGLE: SelectTool(*this, AreaShape::Rect); return true;
    case CMD_POPUP_CIRCLE: SelectTool(*this, AreaShape::Circle); return true;
    case CMD_POPUP_POLYGON: SelectTool(*this, AreaShape::Poly); return true;
    case CMD_POPUP_PROPERTIES:
        if (state_.HasTarget())
            EditSelectedAreaProperties();
        else
            host_.OpenMapProperties();
        return true;
    case CMD_POPUP_DELETE: DeleteSelectedArea(*this, DeleteOrigin::PopupMenu); return true;
    case CMD_POPUP_COPY: host_.PostToSelf(PostedRequest::CopyArea); return true;
    case CMD_POPUP_PASTE: host_.PostToSelf(PostedRequest::PasteArea); return true;
    case CMD_ZOOM_IN: ZoomStep(1); return true;
    case CMD_ZOOM_OUT: ZoomStep(-1); return true;
    case CMD_ZOOM_FIT: FitInWindow(); return true;
    case CMD_RELOAD_IMAGE: LoadPicture(Map().imageFile, PictureSource::ReloadCommand); return true;
    case CMD_SELECT_TOOL: {
        // The toolbar numbers its tools from 0; anything else leaves the tool as it is.
        static constexpr AreaShape kTools[3] = {AreaShape::Rect, AreaShape::Circle, AreaShape::Poly};
        if (detail >= 0 && detail < 3)
            state_.tool = kTools[detail];
        appSettings.currentTool = static_cast<int32_t>(state_.tool);
        return true;
    }
    default: break;
    }
    if (id >= CMD_ZOOM_LEVEL_FIRST && id <= CMD_ZOOM_LEVEL_LAST) {
        const std::span<const int32_t> levels = ZoomLevels();
        const size_t level = size_t(id - CMD_ZOOM_LEVEL_FIRST);
        if (level < levels.size())
            ZoomTo(levels[level]);
        return true;
    }
    return false;
}
