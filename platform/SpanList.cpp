#include "platform/SpanList.h"

#include <algorithm>
#include <limits>

namespace spanlist {

std::vector<Span> Intersect(const std::vector<Span>& a, const std::vector<Span>& b) {
    std::vector<Span> out;
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int32_t left = std::max(a[i].left, b[j].left);
        const int32_t right = std::min(a[i].right, b[j].right);
        if (left < right) out.push_back({left, right});
        if (a[i].right < b[j].right) {
            ++i;
        } else {
            ++j;
        }
    }
    return out;
}

std::vector<Span> Subtract(const std::vector<Span>& a, const std::vector<Span>& b) {
    std::vector<Span> out;
    size_t j = 0;
    for (const Span& s : a) {
        int32_t left = s.left;
        while (j < b.size() && b[j].right <= left) ++j;
        for (size_t k = j; k < b.size() && b[k].left < s.right; ++k) {
            if (b[k].left > left) out.push_back({left, b[k].left});
            left = std::max(left, b[k].right);
        }
        if (left < s.right) out.push_back({left, s.right});
    }
    return out;
}

static int32_t Saturate(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::vector<Span> Shift(std::vector<Span> a, int32_t dx) {
    for (Span& s : a) s = {Saturate(int64_t(s.left) + dx), Saturate(int64_t(s.right) + dx)};
    Normalize(a);
    return a;
}

std::vector<Span> Clip(const std::vector<Span>& a, int32_t left, int32_t right) {
    return Intersect(a, std::vector<Span>{{left, right}});
}

void Normalize(std::vector<Span>& a) {
    std::erase_if(a, [](const Span& s) { return s.right <= s.left; });
    std::sort(a.begin(), a.end(), [](const Span& x, const Span& y) { return x.left < y.left; });
    size_t kept = 0;
    for (const Span& s : a) {
        if (kept > 0 && s.left <= a[kept - 1].right) {
            a[kept - 1].right = std::max(a[kept - 1].right, s.right);
        } else {
            a[kept++] = s;
        }
    }
    a.resize(kept);
}

}  // namespace spanlist
