// Any bytes in: every token lies inside the input, after the one before it, and every attribute and
// value lies inside its token; a line number can be asked of any offset.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/HtmlTokenizer.h"
#include "model/LineIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LineIndex lines(text);
    HtmlTokenizer tokenizer(text);
    HtmlToken token;
    size_t previousEnd = 0;
    while (tokenizer.Next(token)) {
        if (token.span.begin < previousEnd || token.span.end <= token.span.begin || token.span.end > size ||
            text[token.span.begin] != '<')
            std::abort();
        if (token.kind != HtmlTokenKind::Unterminated && token.span.end < size &&
            text[token.span.end - 1] != '>')
            std::abort();
        for (const HtmlAttribute& a : token.attributes) {
            if (a.span.begin <= token.span.begin || a.span.end >= token.span.end ||
                a.valueSpan.end > a.span.end || (a.hasValue && a.valueSpan.begin < a.span.begin) ||
                text.substr(a.valueSpan.begin, a.valueSpan.Size()) != a.value)
                std::abort();
        }
        if (lines.LineOf(token.span.begin) > lines.LineOf(token.span.end - 1))
            std::abort();
        previousEnd = token.span.end;
    }
    return 0;
}
