#pragma once
// The maps of one page as the tool's commands work on them: read as "Open Html File" reads them,
// each adopted by a record of its own as a map window would adopt it.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ImageMap;

// False (with one line on err naming the file and the reason) when the page cannot be read.
bool ReadPageMaps(const std::string& path, std::vector<std::unique_ptr<ImageMap>>& maps, std::FILE* err);

// Loads the map's picture as a map window would (beside the page first) and sets imageBounds;
// false when it cannot be loaded, imageBounds then left empty.
bool LoadPictureBounds(ImageMap& map);

// Writes bytes to the file at path. False, with one line on err, when not all of it arrives.
bool WriteOutputFile(const std::string& path, std::string_view bytes, std::FILE* err);
