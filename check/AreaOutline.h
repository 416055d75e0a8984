#pragma once
// An area's geometry as a browser takes it from its coordinates, with the reason when it takes
// none: numbers that are not integers, too few of them for the shape, or a shape that covers
// nothing (zero width or height, radius 0, fewer than three distinct points, a polygon crossing
// itself).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check/CheckFacts.h"
#include "platform/Region.h"

struct Box64 {
    int64_t left = 0, top = 0, right = 0, bottom = 0;
};

struct AreaOutline {
    enum class Status {
        Usable,      // box and region hold its shape
        NoGeometry,  // a default area: the whole picture
        TooFew,      // fewer numbers than the shape needs: browsers ignore the area
        Degenerate,  // covers nothing
    };
    Status status = Status::Usable;
    bool integers = true;          // every value a plain integer (else numbers hold what could be read)
    std::string problem;           // for TooFew and Degenerate: what is wrong, one phrase
    std::vector<int64_t> numbers;  // the values read, in order
    Box64 box;                     // Usable: the shape's extent in picture pixels
    std::optional<Region> region;  // Usable: the pixels it covers (coordinates held to 32 bits)
};

AreaOutline OutlineOf(const AreaFacts& area);

// The values of a COORDS text as browsers separate them (commas, spaces, semicolons), each read as
// far as it is a number; integers is false when any value is more (or less) than a plain integer.
std::vector<int64_t> ReadCoordinateValues(std::string_view text, bool& integers);
