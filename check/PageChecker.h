#pragma once
// The findings of a whole page: for each map its areas' findings (MapChecker), and the page's own:
// two maps of one name, a USEMAP naming no map, a map no IMG uses, an IMG without ALT, a picture
// that cannot be found or loaded, an IMG WIDTH or HEIGHT other than the picture's size.
//
// A map's picture is the SRC of the first IMG that uses it, looked for beside the page; its size
// is what the areas' coordinates are checked against.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/CheckFacts.h"
#include "check/Finding.h"
#include "check/PictureSizer.h"

// Findings in page order (by line, then as found). pictures may be null: no picture is looked at.
std::vector<Finding> CheckPage(PageFacts& page, PictureSizer* pictures);

// The findings of a page file's bytes: taken as UTF-8 when they are, else as Windows-1252, read
// with ReadPageFacts and checked. path is the page's file, for its pictures.
std::vector<Finding> CheckPageBytes(std::string_view bytes, const std::string& path, PictureSizer* pictures);

// Where a SRC value names a file: beside the page when relative, none for a URL with a scheme
// ("http:", "data:", "//host").
std::optional<std::string> PictureFileOf(const std::string& pagePath, const std::string& src);
