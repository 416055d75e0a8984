#pragma once
// Line numbers of byte offsets in a text, found by a binary search over the line starts collected
// once. LF, CR LF and a lone CR each end a line, as browsers and editors count them.

#include <cstddef>
#include <string_view>
#include <vector>

class LineIndex {
public:
    explicit LineIndex(std::string_view text);

    // The 1-based line of the byte at offset (an offset at or past the end: the last line).
    size_t LineOf(size_t offset) const;
    // The 1-based column, in bytes, of offset on its line.
    size_t ColumnOf(size_t offset) const;
    size_t LineCount() const { return starts_.size(); }

private:
    std::vector<size_t> starts_;
};
