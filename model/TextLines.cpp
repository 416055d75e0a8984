#include "model/TextLines.h"

#include <cstring>

std::string NormalizeLineEnds(std::string_view text)
{
    // Copied a run at a time between the CRs: a page of LF lines is one copy.
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    while (from < text.size()) {
        const void* found = std::memchr(text.data() + from, '\r', text.size() - from);
        const size_t cr = found == nullptr
                              ? text.size()
                              : static_cast<size_t>(static_cast<const char*>(found) - text.data());
        out.append(text.data() + from, cr - from);
        if (cr == text.size())
            break;
        out += '\n';
        from = cr + (cr + 1 < text.size() && text[cr + 1] == '\n' ? 2 : 1);
    }
    return out;
}
