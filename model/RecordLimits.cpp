/*
 * Checks the texts of an area or a whole map against their capacities, stopping at the first that
 * is too long.
 */
#include "model/RecordLimits.h"

#include "model/ImageMap.h"
#include "model/MapArea.h"
#include "model/TextLimits.h"

bool AreaWithinLimits(const MapArea& area)
{
    // A text exactly at its capacity passes; one character more fails.
    return CountCharacters(area.url) <= TextCapacity::Url && CountCharacters(area.alt) <= TextCapacity::Alt &&
           CountCharacters(area.title) <= TextCapacity::Title &&
           CountCharacters(area.target) <= TextCapacity::Target &&
           CountCharacters(area.other) <= TextCapacity::Other;
}

bool MapWithinLimits(const ImageMap& map)
{
    if (CountCharacters(map.name) > TextCapacity::MapName ||
        CountCharacters(map.imageFile) > TextCapacity::Path ||
        CountCharacters(map.imageLocation) > TextCapacity::Path ||
        CountCharacters(map.htmlFile) > TextCapacity::Path)
        return false;
    // A map with no areas passes on its own texts alone.
    for (const MapArea& area : map.Areas()) {
        if (!AreaWithinLimits(area))
            return false;
    }
    return true;
}
