#pragma once
// The checker's findings as text: one line a finding, "file:line: kind: message", or JSON.

#include <string>
#include <vector>

#include "check/Finding.h"

// "page.htm:12: missing-alt: map "nav" area 2 (circle 180,40,30): no ALT text ..." with a line end.
std::string FindingLine(const std::string& file, const Finding& finding);

// One JSON object (no line end): {"file":..., "line":..., "kind":..., "map":..., "area":...,
// "shape":..., "coords":..., "message":...}; area 0, shape and coords empty for a finding about no area.
std::string FindingJson(const std::string& file, const Finding& finding);

// text as a JSON string, quotes included. Bytes that are not UTF-8 become U+FFFD.
std::string JsonString(std::string_view text);
