/*
 * Converts client points to content and picture coordinates, tests them against the picture's
 * bounds, and derives names and titles from a map's files.
 */
#include "editor/PictureView.h"

#include "editor/MapWindowState.h"
#include "editor/ZoomScale.h"
#include "image/Picture.h"
#include "model/FileNameOf.h"
#include "model/HtmlMapReader.h"
#include "model/ImageMap.h"

Point ClientToContent(const MapWindowState& state, Point client)
{
    return Point{client.x + state.hScrollPos, client.y + state.vScrollPos};
}

Point ClientToPicture(const MapWindowState& state, Point client)
{
    // Scroll is added before the zoom is undone because scroll positions count zoomed pixels:
    // client 50 at scroll 100 is content 150.
    return ContentToPicture(ClientToContent(state, client), state.zoomPercent);
}

bool IsInPicture(const Picture& picture, Point p)
{
    const std::optional<Rect> bounds = picture.Bounds();
    if (!bounds)
        return false;
    return p.x >= 0 && p.x <= bounds->Width() && p.y >= 0 && p.y <= bounds->Height();
}

std::optional<std::string> PictureStem(std::string_view imageFile)
{
    const std::string name = FileNameOf(imageFile, true);
    const size_t dot = name.find('.');
    if (dot == std::string::npos)
        return std::nullopt;
    // "photo.old.gif" gives "photo"; a name that starts with a dot gives an empty stem, not none.
    return name.substr(0, dot);
}

std::string PageTitle(const ImageMap& map)
{
    if (map.htmlFile.empty())
        return map.name;
    return MapWindowTitle(map);
}
