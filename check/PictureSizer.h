#pragma once
// Tells the size of a page's picture; the checker asks it for every picture a map uses.

#include <optional>
#include <string>

#include "check/CheckFacts.h"

class PictureSizer {
public:
    virtual ~PictureSizer() = default;
    // The size of the picture file at path, or none with reason set to why not, a phrase such as
    // "cannot be found" or "cannot be loaded: the file ends too early (truncated)".
    virtual std::optional<PictureSize> SizeOf(const std::string& path, std::string& reason) = 0;
};
