#pragma once
// The shape codes of an area. The numbers are stored and compared as they stand, so they never change.

#include <cstdint>

enum class AreaShape : int32_t {
    None = 0,     // read from an AREA line without a recognised SHAPE value
    Rect = 1,
    Circle = 2,
    Poly = 3,
    Default = 4,
};
