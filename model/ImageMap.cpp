/*
 * Applies the map's text limits: the setters cut what exceeds a field's capacity, while
 * HtmlFileFits only measures, against the same limit as SetHtmlFile, so a caller can refuse a path
 * beforehand.
 */
#include "model/ImageMap.h"

#include "model/AreaTagParser.h"
#include "model/TextLimits.h"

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

void ImageMap::SetAreaSourceTags(const std::vector<std::string>& tags)
{
    // Pairs by position up to the shorter list; areas beyond the last tag keep their source.
    for (size_t i = 0; i < areas_.size() && i < tags.size(); ++i)
        SetAreaSource(areas_[i], tags[i]);
}
