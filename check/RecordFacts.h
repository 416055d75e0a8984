#pragma once
// The checker's facts of a map window's record: its areas as the writer would write them, and the
// loaded picture's size. Records have no page lines, so every finding's line is 0.

#include "check/CheckFacts.h"

struct ImageMap;

MapFacts MapFactsOf(const ImageMap& map);
