#pragma once
// What to tell the user about a file no picture kind matched: an SVG drawing, another picture
// kind this program does not show, or no picture at all.

#include <cstdint>
#include <span>
#include <string>

#include "image/PictureStatus.h"

// How many leading bytes the test looks at: an SVG drawing may open with an XML declaration,
// comments and a doctype before its <svg> tag.
inline constexpr size_t kUnrecognisedProbeSize = 4096;

PictureStatus ReasonForUnrecognisedBytes(std::span<const uint8_t> head);
// Unreadable when the file cannot be opened or read.
PictureStatus ReasonForUnrecognisedFile(const std::string& path);
