#pragma once
// Picture-pixel geometry shared by every layer: signed 32-bit coordinates, origin at the
// picture's top-left corner, y growing downwards.

#include <cstdint>

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// left, top, right, bottom. The right and bottom edges lie outside the rectangle: one from 0 to
// 10 is 10 pixels wide.
// Nothing here reorders the corners: a rectangle drawn right-to-left keeps left > right.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;

    // Widths and heights of corners far apart (read from a file, say) saturate instead of
    // overflowing.
    int32_t Width() const { return Distance(left, right); }
    int32_t Height() const { return Distance(top, bottom); }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool IsNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    Rect Normalized() const;
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

private:
    static int32_t Distance(int32_t from, int32_t to)
    {
        const int64_t d = int64_t(to) - int64_t(from);
        return d > INT32_MAX ? INT32_MAX : d < INT32_MIN ? INT32_MIN : int32_t(d);
    }
};
