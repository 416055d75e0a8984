#pragma once
// Finding a map's block in the lines of a page, by the same line tests the map reader uses, so the
// block that gets replaced is the block the map was read from. Plain C++: the text window hands in
// its lines and selects what this answers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MapBlockLines {
    int startLine = 0;  // the line that holds the MAP start tag and the map's name
    int endLine = 0;    // the first line after it that holds a MAP end tag
};

// A start line holds the map's name (case-sensitive, anywhere) and a MAP start tag: "<MAP" or
// "<map" anywhere, or "<MAP" in any letter case at the start of the line after its indentation.
bool IsMapBlockStartLine(std::string_view line, std::string_view mapName);

// An end line holds "/MAP" or "/map".
bool IsMapBlockEndLine(std::string_view line);

// The first start line and the first end line after it. None when either is missing. The name is a
// substring test: a map named nav also matches the start line of a map named navbar that comes first.
std::optional<MapBlockLines> FindMapBlockLines(const std::vector<std::string>& lines,
                                               std::string_view mapName);
