#pragma once
// Positions in UTF-16 code units (what a text control counts) of byte offsets into UTF-8 text,
// each found by walking from the last one asked for rather than from the text's start: the edits
// of a page's maps, asked for in the order of the page (or its reverse), cost one pass over the
// text together instead of one pass each.

#include <cstddef>
#include <cstdint>
#include <string_view>

class Utf16Positions {
public:
    // text must outlive this and stay as it is.
    explicit Utf16Positions(std::string_view text) : text_(text) {}

    // The UTF-16 position of byte offset (clamped to the text's size) in valid UTF-8 text (the
    // control's own text always is): every character counts one unit, one of four bytes two (a
    // surrogate pair). An offset inside a character answers the position after it.
    int64_t At(size_t offset);

private:
    static int Units(unsigned char byte) { return (byte & 0xC0) == 0x80 ? 0 : (byte >= 0xF0 ? 2 : 1); }

    std::string_view text_;
    size_t offset_ = 0;
    int64_t units_ = 0;  // the position of offset_
};
