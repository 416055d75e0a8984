#include "editor/PictureView.h"

#include "editor/MapWindowState.h"
#include "model/FileNameOf.h"
#include "model/HtmlMapReader.h"
#include "model/ImageMap.h"

namespace {

template <typename Visit>
void ForEachAttachedArea(ImageMap& map, Visit visit)
{
    for (MapArea* area : map.areas)
        visit(*area);
    if (map.editor.dragMode == DragMode::Drawing && map.editor.selectedArea != nullptr)
        visit(*map.editor.selectedArea);
}

}  // namespace

Point ClientToPicture(const MapWindowState& state, Point client)
{
    return Point{client.x + state.hScrollPos, client.y + state.vScrollPos};
}

bool IsInPicture(const ImageMap& map, Point p)
{
    if (!map.picture)
        return false;
    const std::optional<Rect> bounds = map.picture->Bounds();
    if (!bounds)
        return false;
    return p.x >= 0 && p.x <= bounds->Width() && p.y >= 0 && p.y <= bounds->Height();
}

Canvas* PictureSurface(const ImageMap& map)
{
    return map.picture ? map.picture->MemoryDc() : nullptr;
}

void AttachAreasToPicture(ImageMap& map)
{
    Canvas* surface = PictureSurface(map);
    const Rect limit = map.imageBounds;
    ForEachAttachedArea(map, [&](MapArea& area) {
        area.dc = surface;
        area.moveLimit = limit;
        area.marksShown = 0;
    });
}

void DetachAreasFromPicture(ImageMap& map)
{
    ForEachAttachedArea(map, [](MapArea& area) {
        area.dc = nullptr;
        area.marksShown = 0;
    });
}

std::optional<std::string> PictureStem(std::string_view imageFile)
{
    const std::string name = FileNameOf(imageFile, true);
    const size_t dot = name.find('.');
    if (dot == std::string::npos)
        return std::nullopt;
    return name.substr(0, dot);
}

std::string PageTitle(const ImageMap& map)
{
    if (map.htmlFile.empty())
        return map.name;
    return MapWindowTitle(map);
}
