#include "editor/MapEditor.h"

#include "editor/AreaCommands.h"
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

void MapEditor::MapChanged(const MapChange& change)
{
    // Any other change between two nudges makes the second one a step of its own.
    if (!nudging_)
        nudgeRun_ = false;
    int32_t& selected = state_.selected;
    switch (change.kind) {
    case MapChange::Kind::Inserted:
        if (selected >= 0 && size_t(selected) >= change.index)
            ++selected;
        break;
    case MapChange::Kind::Removed:
        if (selected >= 0 && size_t(selected) == change.index) {
            AbandonDrag();
            selected = -1;
            state_.marksShown = false;
        } else if (selected >= 0 && size_t(selected) > change.index) {
            --selected;
        }
        break;
    case MapChange::Kind::Cleared:
        if (state_.dragMode != DragMode::Drawing) {
            AbandonDrag();
            selected = -1;
            state_.marksShown = false;
        }
        break;
    case MapChange::Kind::Moved: {
        // The selection stays on its area wherever the area went.
        const int32_t from = int32_t(change.index);
        const int32_t to = int32_t(change.to);
        if (selected == from)
            selected = to;
        else if (from < selected && selected <= to)
            --selected;
        else if (to <= selected && selected < from)
            ++selected;
        break;
    }
    case MapChange::Kind::Geometry:
    case MapChange::Kind::Links:
    case MapChange::Kind::Header: break;
    }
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
    if (state_.selected >= 0 && state_.dragMode == DragMode::None)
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
        // The new area is the window's until it is finished: its links change in place.
        if (std::optional<MapArea> edited = host_.EditAreaProperties(state_.drawing->area))
            state_.drawing->area.TakeLinks(*edited);
        return;
    }
    const MapArea* area = SelectedArea();
    if (area == nullptr)
        return;
    const size_t index = size_t(state_.selected);
    if (std::optional<MapArea> edited = host_.EditAreaProperties(*area)) {
        // The coordinates typed in the dialog and its fields are one step.
        history_.BeginStep(kAreaPropertiesStepName);
        document_.SetGeometry(index, *edited);
        document_.SetLinks(index, *edited);
        history_.EndStep();
        host_.Invalidate(true);
    }
}

bool MapEditor::Command(int id, int detail)
{
    switch (id) {
    case CMD_POPUP_RECTANGLE: SelectTool(*this, AreaShape::Rect); return true;
    case CMD_POPUP_CIRCLE: SelectTool(*this, AreaShape::Circle); return true;
    case CMD_POPUP_POLYGON: SelectTool(*this, AreaShape::Poly); return true;
    case CMD_POPUP_PROPERTIES:
        if (state_.HasSelection())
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
