/*
 * Finds the lines of a map's block in one forward pass: the start test runs until it hits, and
 * from the next line on only the end test does, so an end tag on the start line itself is not
 * looked at.
 */
#include "htmledit/MapBlockLocator.h"

#include <cctype>

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // tolower is undefined for negative values, which a byte above 127 gives where char is
        // signed.
        const auto a = static_cast<unsigned char>(text[i]);
        const auto b = static_cast<unsigned char>(prefix[i]);
        if (std::tolower(a) != std::tolower(b)) return false;
    }
    return true;
}

}  // namespace

bool IsMapBlockStartLine(std::string_view line, std::string_view mapName) {
    // An empty name is found in every line, so any line with a MAP start tag then passes.
    if (!Contains(line, mapName)) return false;
    if (Contains(line, "<MAP") || Contains(line, "<map")) return true;
    // The reader's own start test: "<MAP" in any letter case after the indentation.
    const size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && StartsWithIgnoringCase(line.substr(first), "<map");
}

bool IsMapBlockEndLine(std::string_view line) {
    return Contains(line, "/MAP") || Contains(line, "/map");
}

std::optional<MapBlockLines> FindMapBlockLines(const std::vector<std::string>& lines,
                                               std::string_view mapName) {
    std::optional<int> start;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const std::string& line = lines[static_cast<size_t>(i)];
        if (start) {
            if (IsMapBlockEndLine(line)) return MapBlockLines{*start, i};
        } else if (IsMapBlockStartLine(line, mapName)) {
            start = i;
        }
    }
    return std::nullopt;
}
