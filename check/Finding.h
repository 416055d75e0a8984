#pragma once
// One thing the map checker found: its kind, where it is (the page line, the map and the area) and
// a one-line message.

#include <cstddef>
#include <string>
#include <string_view>

enum class FindingKind {
    MissingAlt,     // a linked area without ALT text
    ImgMissingAlt,  // an IMG using a map without ALT text
    NoLink,         // an area with neither HREF nor NOHREF
    EmptyHref,      // HREF=""
    Outside,        // an area partly or wholly outside the picture
    Degenerate,     // zero width or height, radius 0, fewer than 3 distinct points, a polygon crossing itself
    Unreachable,    // earlier areas cover every pixel of it (first match wins)
    AfterDefault,   // after a default area, which takes every click
    DuplicateMap,   // a second map of a name in one page
    UnknownUsemap,  // a USEMAP naming no map of the page
    UnusedMap,      // a map no IMG uses
    Picture,        // the picture file cannot be found or loaded
    Coords,         // coordinates that do not parse as integers, or too few of them
    Shape,          // a SHAPE word browsers do not know
    ImgSize,        // IMG WIDTH/HEIGHT other than the picture's size
};

// The kind's name in the checker's output: "missing-alt", "img-size", ...
std::string_view FindingKindName(FindingKind kind);

struct Finding {
    FindingKind kind = FindingKind::MissingAlt;
    size_t line = 0;      // 1-based page line; 0 when the source has no lines (a map window)
    std::string map;      // the map's name; empty for a finding about an IMG alone
    size_t mapIndex = 0;  // 1-based position of the map in its page; 0 for none
    size_t area = 0;      // 1-based index of the area in its map; 0 for a finding about no area
    std::string shape;    // the area's shape word ("rect", "circle", "poly", "default")
    std::string coords;   // its first coordinates as written
    std::string message;  // one line, naming the map and the area
};
