#pragma once
// Line-by-line reading of a file's text as the map reader does it: CR LF and LF both end a line, a
// line keeps its line feed, and a line longer than the room given comes in several pieces, each
// read as a line of its own. Room counts characters (the line feed included); a piece never splits
// a UTF-8 character.

#include <cstddef>
#include <string>
#include <string_view>

// text with every CR LF turned into LF; a lone CR stays.
std::string NormalizeLineEnds(std::string_view text);

class LineReader {
public:
    explicit LineReader(std::string_view text, size_t position = 0) : text_(text), position_(position) {}

    // The next piece of at most maxChars characters (at least one). False at the end of the text.
    bool Next(size_t maxChars, std::string_view& piece);

    // Offset right after the last piece read.
    size_t Position() const { return position_; }

private:
    std::string_view text_;
    size_t position_;
};
