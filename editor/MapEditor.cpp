#include "editor/MapEditor.h"

#include "app/Commands.h"
#include "editor/AreaCommands.h"
#include "editor/EditorHost.h"
#include "editor/PictureView.h"
#include "model/AppSettings.h"
#include "model/ImageMap.h"

namespace {

constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;

}  // namespace

MapEditor::MapEditor(ImageMap& map, EditorHost& host, CursorKind currentCursor)
    : map_(map), host_(host), scroller_(map.editor, host)
{
    // The stored tool may hold any number; only the three drawing tools make areas.
    const int32_t stored = appSettings.currentTool;
    map_.editor.tool = stored >= 1 && stored <= 3 ? static_cast<AreaShape>(stored) : AreaShape::Rect;
    map_.editor.savedCursor = currentCursor;
}

bool MapEditor::HasPicture() const
{
    return PictureSurface(map_) != nullptr;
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
    if (map_.editor.selectedArea != nullptr && map_.editor.dragMode == DragMode::None)
        DeleteSelectedArea(map_, host_, DeleteOrigin::DeleteKey);
}

void MapEditor::CopyRequested()
{
    CopySelectedArea(map_);
}

void MapEditor::PasteRequested()
{
    PasteArea(map_, host_);
}

bool MapEditor::Command(int id, int highWord)
{
    switch (id) {
    case CMD_POPUP_RECTANGLE: SelectTool(map_, host_, AreaShape::Rect); return true;
    case CMD_POPUP_CIRCLE: SelectTool(map_, host_, AreaShape::Circle); return true;
    case CMD_POPUP_POLYGON: SelectTool(map_, host_, AreaShape::Poly); return true;
    case CMD_POPUP_PROPERTIES:
        if (map_.editor.selectedArea != nullptr)
            host_.OpenAreaProperties(*map_.editor.selectedArea);
        else
            host_.OpenMapProperties();
        return true;
    case CMD_POPUP_DELETE:
        DeleteSelectedArea(map_, host_, DeleteOrigin::PopupMenu);
        return true;
    case CMD_POPUP_COPY: host_.PostToSelf(PostedRequest::CopyArea); return true;
    case CMD_POPUP_PASTE: host_.PostToSelf(PostedRequest::PasteArea); return true;
    case CMD_RELOAD_IMAGE: LoadPicture(map_.imageFile, PictureSource::ReloadCommand); return true;
    case CMD_SELECT_TOOL: {
        // The toolbar numbers its tools from 0; anything else leaves the tool as it is.
        static constexpr AreaShape kTools[3] = {AreaShape::Rect, AreaShape::Circle,
                                                AreaShape::Poly};
        if (highWord >= 0 && highWord < 3)
            map_.editor.tool = kTools[highWord];
        appSettings.currentTool = static_cast<int32_t>(map_.editor.tool);
        return true;
    }
    default: return false;
    }
}
