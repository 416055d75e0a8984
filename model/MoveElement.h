#pragma once
// Moves one element of a vector to another index, the elements between closing up: how a
// map's list changes order, and every list kept index for index beside it.

#include <algorithm>
#include <cstddef>
#include <vector>

// Both indexes inside items.
template <typename T>
void MoveElement(std::vector<T>& items, size_t from, size_t to)
{
    const auto first = items.begin();
    const auto f = std::ptrdiff_t(from);
    const auto t = std::ptrdiff_t(to);
    if (f < t)
        std::rotate(first + f, first + f + 1, first + t + 1);
    else if (t < f)
        std::rotate(first + t, first + f, first + f + 1);
}
