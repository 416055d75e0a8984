#include "model/LineIndex.h"

#include <algorithm>

LineIndex::LineIndex(std::string_view text)
{
    starts_.push_back(0);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            starts_.push_back(i + 1);
    }
    // A line end at the very end of the text starts no line of its own.
    if (starts_.size() > 1 && starts_.back() == text.size())
        starts_.pop_back();
}

size_t LineIndex::LineOf(size_t offset) const
{
    return static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin());
}

size_t LineIndex::ColumnOf(size_t offset) const
{
    return offset - starts_[LineOf(offset) - 1] + 1;
}
