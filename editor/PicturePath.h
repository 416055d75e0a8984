#pragma once
// Where a map's picture file is looked for: the map window loading it and the Map Properties
// warning about a missing one must look in the same places.

#include <string>

struct ImageMap;

// A relative picture path (as read from a page) names a file beside the map's HTML file when
// one is there; otherwise the path stands as it is, relative to the current folder.
std::string ResolvePicturePath(const ImageMap& map);
// The same rule for a picture name and a page not yet stored in a map (a dialog's fields).
std::string ResolvePicturePath(const std::string& imageFile, const std::string& htmlFile);

// The folder an Open or Save dialog for this map starts in: its picture's, else its page's;
// empty when it has neither.
std::string FolderForDialogs(const ImageMap& map);
