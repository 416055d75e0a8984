/*
 * Turns a page's tags into MapFacts and ImgFacts in one forward pass. ReadPageFacts pulls tokens,
 * remembers the map being filled, and hands AREA tags and tags with a USEMAP to ReadArea and
 * ReadImg, which copy the attribute values into strings of their own. The line numbers come from
 * one LineCounter that only moves forward, so the tags must be asked about in page order.
 */
#include "check/PageFactsReader.h"

#include <cstring>

#include "model/AsciiText.h"
#include "model/HtmlTokenizer.h"

namespace {

// Line numbers of increasing offsets, counted as the offsets come: the page is scanned once, and
// only as far as the last tag the checker keeps. LF, CR LF and a lone CR each end a line.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text_(text) {}

    size_t LineOf(size_t offset)
    {
        while (at_ < offset && at_ < text_.size()) {
            const void* found = std::memchr(text_.data() + at_, '\n', offset - at_);
            const size_t end = found == nullptr
                                   ? offset
                                   : static_cast<size_t>(static_cast<const char*>(found) - text_.data());
            // Lone CRs are rare; they are counted only in the stretch before the next LF.
            for (const char* cr = static_cast<const char*>(std::memchr(text_.data() + at_, '\r', end - at_));
                 cr != nullptr;) {
                const size_t i = static_cast<size_t>(cr - text_.data());
                // A CR followed by LF is left for the LF to count, even when offset falls between
                // the two, so the pair never counts twice.
                if (i + 1 >= text_.size() || text_[i + 1] != '\n')
                    ++line_;
                cr = i + 1 < end ? static_cast<const char*>(std::memchr(cr + 1, '\r', end - i - 1)) : nullptr;
            }
            if (found == nullptr) {
                at_ = offset;
                break;
            }
            ++line_;
            at_ = end + 1;
        }
        return line_;
    }

private:
    std::string_view text_;
    size_t at_ = 0;
    size_t line_ = 1;
};

// A missing attribute and an empty one both give an empty string; where the difference matters,
// the callers keep a flag such as hasHref or hasAlt beside the text.
std::string Text(const HtmlAttribute* attribute)
{
    return attribute == nullptr ? std::string() : std::string(attribute->value);
}

struct ShapeWord {
    const char* word;
    AreaShape shape;
};
constexpr ShapeWord kShapeWords[] = {
    {"rect", AreaShape::Rect},       {"rectangle", AreaShape::Rect}, {"circle", AreaShape::Circle},
    {"circ", AreaShape::Circle},     {"poly", AreaShape::Poly},      {"polygon", AreaShape::Poly},
    {"default", AreaShape::Default},
};

AreaFacts ReadArea(const HtmlToken& token, size_t line)
{
    AreaFacts area;
    area.line = line;
    if (const HtmlAttribute* shape = token.FindAttribute("shape")) {
        area.shapeText = std::string(shape->value);
        const std::string_view word = TrimBlanks(shape->value);
        // From here on only a word of the table makes the shape known: " circ " is trimmed and
        // gives Circle, while shapeText keeps the blanks. Without a SHAPE attribute the defaults
        // of AreaFacts stand.
        area.shapeKnown = false;
        for (const ShapeWord& known : kShapeWords) {
            if (EqualsLowerName(word, known.word)) {
                area.shape = known.shape;
                area.shapeKnown = true;
                break;
            }
        }
    }
    area.coordsText = Text(token.FindAttribute("coords"));
    const HtmlAttribute* href = token.FindAttribute("href");
    area.hasHref = href != nullptr;
    area.href = Text(href);
    area.hasNoHref = token.FindAttribute("nohref") != nullptr;
    const HtmlAttribute* alt = token.FindAttribute("alt");
    area.hasAlt = alt != nullptr;
    area.alt = Text(alt);
    return area;
}

ImgFacts ReadImg(const HtmlToken& token, const HtmlAttribute& usemap, size_t line)
{
    ImgFacts img;
    img.line = line;
    img.usemap = std::string(usemap.value);
    // OBJECT names its picture in DATA, the other two in SRC.
    img.src = Text(token.FindAttribute(token.IsStartTag("object") ? "data" : "src"));
    const HtmlAttribute* alt = token.FindAttribute("alt");
    img.hasAlt = alt != nullptr;
    img.alt = Text(alt);
    if (const HtmlAttribute* width = token.FindAttribute("width"))
        img.width = std::string(width->value);
    if (const HtmlAttribute* height = token.FindAttribute("height"))
        img.height = std::string(height->value);
    return img;
}

}  // namespace

PageFacts ReadPageFacts(std::string_view text, const std::string& path)
{
    PageFacts page;
    page.path = path;
    LineCounter lines(text);
    HtmlTokenizer tokenizer(text);
    HtmlToken token;
    // Null outside any MAP; otherwise it points into page.maps.
    MapFacts* open = nullptr;
    while (tokenizer.Next(token)) {
        if (token.kind == HtmlTokenKind::EndTag) {
            if (token.IsEndTag("map"))
                open = nullptr;
            continue;
        }
        if (token.kind != HtmlTokenKind::StartTag)
            continue;
        if (token.IsStartTag("area")) {
            if (open != nullptr)
                open->areas.push_back(ReadArea(token, lines.LineOf(token.span.begin)));
        } else if (token.IsStartTag("map")) {
            MapFacts map;
            const HtmlAttribute* name = token.FindAttribute("name");
            // Only a missing NAME falls back to ID; an empty NAME still wins and leaves the map
            // nameless.
            if (name == nullptr)
                name = token.FindAttribute("id");
            map.name = Text(name);
            map.line = lines.LineOf(token.span.begin);
            page.maps.push_back(std::move(map));
            // Set anew after each push_back, which may move the maps and leave the old pointer
            // dangling. A MAP that starts before the last one ended takes over the areas that
            // follow.
            open = &page.maps.back();
        } else if (token.IsStartTag("img") || token.IsStartTag("input") || token.IsStartTag("object")) {
            if (const HtmlAttribute* usemap = token.FindAttribute("usemap"))
                page.imgs.push_back(ReadImg(token, *usemap, lines.LineOf(token.span.begin)));
        }
    }
    return page;
}
