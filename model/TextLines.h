#pragma once
// Line ends as the text window holds them: one LF for each line end of a file.

#include <string>
#include <string_view>

// text with every CR LF and every lone CR (an old Mac line end) turned into LF.
std::string NormalizeLineEnds(std::string_view text);
