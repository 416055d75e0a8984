#pragma once
// Set operations on the runs of one row. A span list is sorted, its runs disjoint and not
// touching, none empty: the canonical form Region keeps and hands out.

#include <cstdint>
#include <vector>

#include "platform/Region.h"

namespace spanlist {

// Runs of a that are also in b.
std::vector<Span> Intersect(const std::vector<Span>& a, const std::vector<Span>& b);
// Runs of a that are not in b.
std::vector<Span> Subtract(const std::vector<Span>& a, const std::vector<Span>& b);
// Every run moved by dx; coordinates saturate at the 32-bit range.
std::vector<Span> Shift(std::vector<Span> a, int32_t dx);
// Runs of a cut to [left, right).
std::vector<Span> Clip(const std::vector<Span>& a, int32_t left, int32_t right);
// Sorts, drops empty runs and merges overlapping or touching ones.
void Normalize(std::vector<Span>& a);

}  // namespace spanlist
