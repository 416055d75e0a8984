#pragma once
// Octree colour quantisation of a 16-, 24- or 32-bit bitmap into a palette of at most
// maxColors entries, for a display that works through a hardware palette.

#include <optional>

#include "image/LogicalPalette.h"

class Bitmap;

// None for another depth, a tree depth outside 1..8, or when the tree cannot be brought down
// to maxColors leaves.
std::optional<LogicalPalette> BuildOctreePalette(const Bitmap& bitmap, int maxColors, int depth);
