/*
 * Walks two sorted run lists side by side, one index in each, appending results in order. The
 * output is cleared before the inputs are read, so it must not be the vector behind either of
 * them.
 */
#include "platform/SpanList.h"

#include <algorithm>

namespace spanlist {

void IntersectInto(std::span<const Span> a, int64_t shiftA, std::span<const Span> b, int64_t shiftB,
                   int32_t left, int32_t right, std::vector<Span>& out)
{
    out.clear();
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // Summed in 64 bits, as an edge plus a shift may not fit in 32; the cut to [left, right)
        // makes the casts below exact.
        const int64_t aRight = a[i].right + shiftA, bRight = b[j].right + shiftB;
        const int64_t from = std::max<int64_t>({a[i].left + shiftA, b[j].left + shiftB, left});
        const int64_t to = std::min<int64_t>({aRight, bRight, right});
        if (from < to)
            out.push_back({int32_t(from), int32_t(to)});
        if (aRight < bRight) {
            ++i;
        } else {
            ++j;
        }
    }
}

void SubtractInto(std::span<const Span> a, std::span<const Span> b, std::vector<Span>& out)
{
    out.clear();
    size_t j = 0;
    for (const Span& s : a) {
        int32_t left = s.left;
        while (j < b.size() && b[j].right <= left)
            ++j;
        for (size_t k = j; k < b.size() && b[k].left < s.right; ++k) {
            if (b[k].left > left)
                out.push_back({left, b[k].left});
            // From {0,10}, taking {2,4} and {6,12} leaves {0,2} and {4,6}; left then stands at 12,
            // so no tail follows.
            left = std::max(left, b[k].right);
        }
        if (left < s.right)
            out.push_back({left, s.right});
    }
}

}  // namespace spanlist
