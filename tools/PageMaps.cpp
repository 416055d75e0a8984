/*
 * Gives commands the steps a map window would otherwise do: reading a page's maps, measuring a
 * map's picture and writing a result file. Reading and writing report their own failures on err,
 * while a picture that does not load is answered only with false, so the caller words that
 * message.
 */
#include "tools/PageMaps.h"

#include "editor/PicturePath.h"
#include "image/Picture.h"
#include "model/FileReading.h"
#include "model/HtmlMapReader.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"
#include "tools/ToolCommand.h"

bool ReadPageMaps(const std::string& path, std::vector<std::unique_ptr<ImageMap>>& maps, std::FILE* err)
{
    std::string bytes;
    std::string error;
    if (!ReadWholeFile(path, bytes, error)) {
        std::fprintf(err, "zonewright-tool: cannot read %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    OpenMapsFromHtmlBytes(bytes, path, [&](std::unique_ptr<ImageMap> found) {
        // Stands in for the map window that would adopt it.
        maps.push_back(std::make_unique<ImageMap>(MapDocument::Adopted(std::move(*found))));
    });
    return true;
}

bool LoadPictureBounds(ImageMap& map)
{
    // Cleared first, so no early return leaves the bounds of an earlier picture behind.
    map.imageBounds = Rect{};
    Picture picture;
    if (map.imageFile.empty() || !picture.Load(ResolvePicturePath(map), nullptr))
        return false;
    if (const std::optional<Rect> bounds = picture.Bounds())
        map.imageBounds = *bounds;
    return !map.imageBounds.IsEmpty();
}

bool WriteOutputFile(const std::string& path, std::string_view bytes, std::FILE* err)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // Closing flushes buffered bytes, so a full disk may show only here. release() gives up
    // ownership first, or the deleter would close the file a second time.
    if (file && std::fclose(file.release()) != 0)
        written = false;
    if (!written)
        std::fprintf(err, "zonewright-tool: cannot write %s\n", path.c_str());
    return written;
}
