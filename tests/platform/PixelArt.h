#pragma once
// Pixel sets drawn as text rows ('#' set, '.' clear), so a failing test shows the shape it
// had next to the one it wanted.

#include <functional>
#include <string>

#include "platform/Geometry.h"

inline std::string PixelArt(int width, int height, const std::function<bool(int x, int y)>& isSet)
{
    std::string out;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            out += isSet(x, y) ? '#' : '.';
        out += '\n';
    }
    return out;
}

// Joins rows into the form PixelArt prints.
inline std::string Rows(std::initializer_list<const char*> rows)
{
    std::string out;
    for (const char* row : rows)
        (out += row) += '\n';
    return out;
}
