/*
 * Decides row by row whether the union of earlier regions hides the visible part of an area.
 * CoveredByEarlier narrows the work to the clipped box and the regions meeting it, then RowCovered
 * compares the runs of each row. The first uncovered row settles the answer as false.
 */
#include "check/AreaCoverage.h"

#include <algorithm>

namespace {

bool Meets(const Rect& a, const Rect& b)
{
    // Edges are half-open: a box ending at 10 does not meet one starting at 10.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the runs of wanted (clipped to [left, right)) lie inside the union of cover.
bool RowCovered(const std::vector<Span>& wanted, std::vector<Span>& cover, int32_t left, int32_t right)
{
    std::sort(cover.begin(), cover.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    // Never moves back, which relies on the wanted runs coming from left to right.
    size_t c = 0;
    for (const Span& run : wanted) {
        int32_t from = std::max(run.left, left);
        const int32_t to = std::min(run.right, right);
        while (from < to) {
            // Skip covering runs that end before from; the next one must start at or before from.
            while (c < cover.size() && cover[c].right <= from)
                ++c;
            if (c == cover.size() || cover[c].left > from)
                return false;
            int32_t reach = cover[c].right;
            // Touching runs join: [0,4) and [4,10) reach 10. With [5,10) instead, reach stays 4,
            // and the next pass finds the gap at 4.
            for (size_t k = c + 1; k < cover.size() && cover[k].left <= reach; ++k)
                reach = std::max(reach, cover[k].right);
            from = reach;
        }
    }
    return true;
}

}  // namespace

bool CoveredByEarlier(const Region& area, const std::vector<const Region*>& earlier, const Rect& clip)
{
    const Rect box = area.Box();
    const Rect visible{std::max(box.left, clip.left), std::max(box.top, clip.top),
                       std::min(box.right, clip.right), std::min(box.bottom, clip.bottom)};
    if (visible.IsEmpty())
        return false;
    std::vector<Region> nearby;
    for (const Region* other : earlier) {
        // Null entries are skipped.
        if (other != nullptr && Meets(other->Box(), visible))
            nearby.push_back(other->RowsBetween(visible.top, visible.bottom));
    }
    if (nearby.empty())
        return false;
    const Region rows = area.RowsBetween(visible.top, visible.bottom);
    bool anyPixel = false;
    std::vector<Span> wanted;
    std::vector<Span> cover;
    for (int32_t y = visible.top; y < visible.bottom; ++y) {
        wanted = rows.RowSpans(y);
        bool inside = false;
        for (const Span& run : wanted)
            inside = inside || (std::min(run.right, visible.right) > std::max(run.left, visible.left));
        // A row whose runs all lie outside the clip proves nothing either way.
        if (!inside)
            continue;
        anyPixel = true;
        cover.clear();
        for (const Region& other : nearby) {
            const std::vector<Span> spans = other.RowSpans(y);
            cover.insert(cover.end(), spans.begin(), spans.end());
        }
        if (!RowCovered(wanted, cover, visible.left, visible.right))
            return false;
    }
    // The boxes can overlap without one pixel of the area being visible; that counts as not
    // covered.
    return anyPixel;
}
