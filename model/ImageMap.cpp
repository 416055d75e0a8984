#include "model/ImageMap.h"

#include <new>

#include "model/AppSettings.h"
#include "model/TextLimits.h"

ImageMap::~ImageMap()
{
    MapArea* drawing = editor.selectedArea;
    if (editor.dragMode != DragMode::Drawing || drawing == nullptr)
        return;
    for (MapArea* area : areas) {
        if (area == drawing)
            return;
    }
    delete drawing;
}

std::unique_ptr<ImageMap> ImageMap::CreateForWindow(ChildWindow* window)
{
    auto map = std::make_unique<ImageMap>();
    map->window = window;
    map->picture = std::make_unique<Picture>();
    return map;
}

std::unique_ptr<ImageMap> ImageMap::CreateForReader(std::string_view htmlFile)
{
    auto map = std::make_unique<ImageMap>();
    map->areas.DisownPayloads();
    map->SetHtmlFile(htmlFile);
    return map;
}

void ImageMap::DiscardTemporary(std::unique_ptr<ImageMap> map)
{
    if (map == nullptr)
        return;
    if (!map->areas.OwnsPayloads()) {
        for (MapArea* area : map->areas)
            delete area;
        map->areas.Clear();
    }
}

void ImageMap::Adopt(std::unique_ptr<ImageMap> handedOver)
{
    if (handedOver == nullptr || handedOver.get() == this)
        return;
    name = handedOver->name;
    blockName = handedOver->blockName;
    source = handedOver->source;
    imageFile = handedOver->imageFile;
    htmlFile = handedOver->htmlFile;
    newTextMode = handedOver->newTextMode;
    if (!handedOver->imageLocation.empty())
        imageLocation = handedOver->imageLocation;
    areas.CopyFrom(handedOver->areas);
    // The areas now belong to this list. A handed-over list that owned them would destroy them
    // with its record, so its nodes go first.
    handedOver->areas.DisownPayloads();
    handedOver->areas.Clear();
}

MapArea* ImageMap::FindOrCreateDefaultArea(AppSettings* settings)
{
    for (MapArea* area : areas) {
        if (area != nullptr && area->shape == AreaShape::Default)
            return area;
    }
    auto area = std::unique_ptr<MapArea>(new (std::nothrow) MapArea);
    if (area == nullptr)
        return nullptr;
    area->AttachSettings(settings);
    area->SetShapeDefault();
    MapArea* created = area.get();
    return AppendArea(std::move(area)) ? created : nullptr;
}

bool ImageMap::AppendArea(std::unique_ptr<MapArea> area)
{
    if (!areas.Append(area.get(), 1))
        return false;
    area.release();
    return true;
}

void ImageMap::SetName(std::string_view text)
{
    name = CutToCapacity(text, TextCapacity::MapName);
}

void ImageMap::SetImageFile(std::string_view text)
{
    imageFile = CutToCapacity(text, TextCapacity::Path);
}

void ImageMap::SetImageLocation(std::string_view text)
{
    imageLocation = CutToCapacity(text, TextCapacity::Path);
}

bool ImageMap::HtmlFileFits(std::string_view path)
{
    return CountCharacters(path) <= TextCapacity::Path;
}

void ImageMap::SetHtmlFile(std::string_view text)
{
    htmlFile = CutToCapacity(text, TextCapacity::Path);
}
