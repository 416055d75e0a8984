/*
 * Picks the next closing step without keeping state: each call scans the maps, then the pages, and
 * returns the first one unsettled.
 */
#include "model/ClosePlan.h"

namespace {

bool NeedsAsking(const ClosingMap& map, const std::vector<ClosingPage>& pages)
{
    if (!map.changed || !map.hasAreas || map.answeredNo)
        return false;
    // An index beyond the pages counts as no writer, so such a map is asked about.
    const bool pageWillWriteIt =
        map.writtenBy && *map.writtenBy < pages.size() && !pages[*map.writtenBy].prepared;
    return !pageWillWriteIt;
}

}  // namespace

CloseStep NextCloseStep(const std::vector<ClosingMap>& maps, const std::vector<ClosingPage>& pages)
{
    for (size_t i = 0; i < maps.size(); ++i) {
        if (NeedsAsking(maps[i], pages))
            return CloseStep{CloseStep::Kind::AskMap, i};
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i].prepared)
            return CloseStep{CloseStep::Kind::PreparePage, i};
    }
    return CloseStep{};
}
