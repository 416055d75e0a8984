#include "editor/AreaClipboard.h"

#include <memory>

#include "model/MapArea.h"

namespace {

// The slot outlives every map window; it is emptied explicitly when the program ends so the
// area goes before the settings record its link points to.
std::unique_ptr<MapArea>& Slot()
{
    static std::unique_ptr<MapArea> slot;
    return slot;
}

}  // namespace

void CopyToAreaClipboard(const MapArea* source)
{
    ClearAreaClipboard();
    if (source != nullptr)
        Slot() = source->Copy();
}

const MapArea* AreaClipboardContent()
{
    return Slot().get();
}

void ClearAreaClipboard()
{
    Slot().reset();
}
