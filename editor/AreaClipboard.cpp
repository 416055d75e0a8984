/*
 * Keeps one optional area in a function-local static behind a single accessor.
 */
#include "editor/AreaClipboard.h"

#include <optional>

#include "model/MapArea.h"

namespace {

std::optional<MapArea>& Slot()
{
    static std::optional<MapArea> slot;
    return slot;
}

}  // namespace

void CopyToAreaClipboard(const MapArea* source)
{
    ClearAreaClipboard();
    if (source != nullptr)
        Slot() = *source;
}

const MapArea* AreaClipboardContent()
{
    // The pointer is good only until the next copy or clear.
    return Slot() ? &*Slot() : nullptr;
}

void ClearAreaClipboard()
{
    Slot().reset();
}
