#pragma once
// The file-name part of a path. A backslash always separates; a '/' separates only in an absolute
// path (one that starts with '/'), so a relative SRC value such as img/nav.gif read from a page stays
// whole and is written back as it was.

#include <string>
#include <string_view>

// With no separator the path comes back whole, extension included whatever keepExtension says.
// Otherwise the text after the last separator, cut at its last '.' unless keepExtension.
std::string FileNameOf(std::string_view path, bool keepExtension);
