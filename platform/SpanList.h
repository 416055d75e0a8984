#pragma once
// Set operations on the runs of one row. A span list is sorted, its runs disjoint and not
// touching, none empty: the canonical form Region keeps and hands out. Results go into a
// vector the caller keeps from row to row, so that working on many rows allocates nothing
// once it has grown.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Region.h"

namespace spanlist {

// The runs of a moved by shiftA that are also in b moved by shiftB, cut to [left, right),
// into out (replacing what it held).
void IntersectInto(std::span<const Span> a, int64_t shiftA, std::span<const Span> b, int64_t shiftB,
                   int32_t left, int32_t right, std::vector<Span>& out);
// The runs of a that are not in b, into out (replacing what it held).
void SubtractInto(std::span<const Span> a, std::span<const Span> b, std::vector<Span>& out);

}  // namespace spanlist
