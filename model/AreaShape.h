#pragma once
// The shape codes of an area. The numbers are stored and compared as they stand, so they never change.

#include <cstdint>

enum class AreaShape : int32_t {
    None = 0,  // read from an AREA line without a recognised SHAPE value
    Rect = 1,
    Circle = 2,
    Poly = 3,
    Default = 4,
};

// The shape's SHAPE keyword as a modern page spells it; empty for None.
constexpr const char* ShapeKeyword(AreaShape shape)
{
    switch (shape) {
    case AreaShape::Rect: return "rect";
    case AreaShape::Circle: return "circle";
    case AreaShape::Poly: return "poly";
    case AreaShape::Default: return "default";
    case AreaShape::None: break;
    }
    return "";
}
