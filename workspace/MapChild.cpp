#include "workspace/MapChild.h"

#include "model/ImageMap.h"

void MapChild::RefreshChangedMark()
{
    const ImageMap* map = OwnedMap();
    SetChangedMark(map != nullptr && map->changedSinceWritten);
}
