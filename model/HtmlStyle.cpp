/*
 * Converts an HtmlStyle to and from its stored number and its name; both lookups walk kStyles, so
 * a style absent from that table cannot be found.
 */
#include "model/HtmlStyle.h"

#include "model/AsciiText.h"

namespace {

constexpr HtmlStyle kStyles[] = {HtmlStyle::Classic, HtmlStyle::Html5, HtmlStyle::Xhtml};

}  // namespace

HtmlStyle HtmlStyleFromNumber(int32_t number)
{
    for (HtmlStyle style : kStyles) {
        if (static_cast<int32_t>(style) == number)
            return style;
    }
    return HtmlStyle::Classic;
}

std::optional<HtmlStyle> HtmlStyleFromName(std::string_view name)
{
    for (HtmlStyle style : kStyles) {
        const std::string_view caption = HtmlStyleCaption(style);
        // The equal sizes turn the prefix test into a whole-name match, so "html" does not pass
        // for "HTML5".
        if (caption.size() == name.size() && StartsWithIgnoringCase(name, caption))
            return style;
    }
    return std::nullopt;
}

std::string_view HtmlStyleCaption(HtmlStyle style)
{
    switch (style) {
    case HtmlStyle::Html5: return "HTML5";
    case HtmlStyle::Xhtml: return "XHTML";
    case HtmlStyle::Classic: break;
    }
    return "Classic";
}
