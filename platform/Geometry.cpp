/*
 * Puts a rectangle's corners in order, per axis.
 */
#include "platform/Geometry.h"

#include <algorithm>

Rect Rect::Normalized() const
{
    // Left 10, right 3 become 3 and 10.
    return Rect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}
