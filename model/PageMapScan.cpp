/*
 * Walks a page once, tag by tag, and gathers its MAP elements, the AREA tags inside them, the
 * pictures with a USEMAP and how the page closes its tags. Elements still open sit on a stack of
 * indexes, so an AREA tag or an end tag goes to the innermost one. The lookups by name use tables
 * filled on the same walk with indexes into the two lists, so reordering or removing entries of
 * those lists would break them.
 */
#include "model/PageMapScan.h"

namespace {

std::string_view HashName(std::string_view usemap)
{
    // Both "#nav" and "page.htm#nav" give "nav"; a value without '#' is taken whole.
    const size_t hash = usemap.find('#');
    return hash == std::string_view::npos ? usemap : usemap.substr(hash + 1);
}

// The map a picture tag names, if it is one of the three that can carry a map.
const HtmlAttribute* UsemapOf(const HtmlToken& token, const HtmlAttribute*& src)
{
    src = nullptr;
    if (token.IsStartTag("img")) {
        src = token.FindAttribute("src");
    } else if (token.IsStartTag("input")) {
        const HtmlAttribute* type = token.FindAttribute("type");
        // An INPUT with no TYPE is turned away like one of another type, even if it has a USEMAP.
        if (type == nullptr || !EqualsLowerName(type->value, "image"))
            return nullptr;
        src = token.FindAttribute("src");
    } else if (token.IsStartTag("object")) {
        src = token.FindAttribute("data");
    } else {
        return nullptr;
    }
    return token.FindAttribute("usemap");
}

std::string_view Slice(std::string_view text, ByteSpan span)
{
    return text.substr(span.begin, span.Size());
}

// What a start tag shows of how the page closes its tags.
void NoteSpelling(std::string_view text, const HtmlToken& tag, PageSpelling& spelling, bool& areaCloseSeen)
{
    if (tag.selfClosing) {
        spelling.xhtml = true;
        if (!areaCloseSeen && tag.IsStartTag("area")) {
            areaCloseSeen = true;
            // span ends with "/>"; the byte before the slash is the tag's last attribute or a blank.
            const size_t slash = tag.span.end - 2;
            const char before = slash > tag.span.begin ? text[slash - 1] : ' ';
            // With alt=""/> the byte before the slash is the quote, so the close is tight; with
            // alt="" /> it is a blank.
            spelling.tightAreaClose = !IsTagSpace(before);
        }
    } else if (tag.IsStartTag("html")) {
        const HtmlAttribute* space = tag.FindAttribute("xmlns");
        if (space != nullptr && space->value == "http://www.w3.org/1999/xhtml")
            spelling.xhtml = true;
    }
}

}  // namespace

std::string FoldedName(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded) {
        // Bytes outside A to Z pass unchanged, so accented letters in UTF-8 match only byte for
        // byte.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

const MapPicture* PageMaps::PictureOf(std::string_view mapName) const
{
    const auto found = firstPicture.find(FoldedName(mapName));
    return found == firstPicture.end() ? nullptr : &pictures[found->second];
}

const MapElement* PageMaps::Find(std::string_view name, size_t ordinal) const
{
    const auto found = elementsNamed.find(FoldedName(name));
    if (found == elementsNamed.end() || ordinal >= found->second.size())
        return nullptr;
    return &maps[found->second[ordinal]];
}

PageMaps ScanPageMaps(std::string_view text, const AreaTagVisitor& onArea)
{
    PageMaps page;
    std::vector<size_t> open;  // the MAP elements not yet ended, innermost last
    bool areaCloseSeen = false;
    HtmlTokenizer tokenizer(text);
    HtmlToken token;
    while (tokenizer.Next(token)) {
        if (token.kind == HtmlTokenKind::EndTag) {
            // An end tag with no MAP open is passed over.
            if (!open.empty() && token.IsEndTag("map")) {
                MapElement& map = page.maps[open.back()];
                map.span.end = token.span.end;
                map.endTag = token.span;
                map.closed = true;
                open.pop_back();
            }
            continue;
        }
        if (token.kind == HtmlTokenKind::Doctype &&
            FoldedName(Slice(text, token.span)).find("xhtml") != std::string::npos)
            page.spelling.xhtml = true;
        if (token.kind != HtmlTokenKind::StartTag)
            continue;
        // Comes before the AREA tag is matched to a map, so AREA tags outside any MAP count for
        // the spelling too.
        NoteSpelling(text, token, page.spelling, areaCloseSeen);
        if (token.IsStartTag("area")) {
            if (open.empty())
                continue;
            page.maps[open.back()].areas.push_back(token.span);
            if (onArea)
                onArea(open.back(), token);
        } else if (token.IsStartTag("map")) {
            MapElement map;
            const HtmlAttribute* name = token.FindAttribute("name");
            // An empty NAME gives way to ID as a missing one does. With neither, the element is
            // filed under the empty name and still gets an ordinal.
            if (name == nullptr || name->value.empty())
                name = token.FindAttribute("id");
            if (name != nullptr) {
                map.name = name->value;
                map.nameValue = name->valueSpan;
            }
            std::vector<size_t>& named = page.elementsNamed[FoldedName(map.name)];
            map.ordinal = named.size();
            // The index the element takes when it is pushed below; nothing may be added to maps in
            // between.
            named.push_back(page.maps.size());
            map.startTag = token.span;
            // Holds until an end tag overwrites it, so an element never closed reaches the end of
            // the page.
            map.span = {token.span.begin, text.size()};
            map.endTag = {text.size(), text.size()};
            open.push_back(page.maps.size());
            page.maps.push_back(std::move(map));
        } else {
            const HtmlAttribute* src = nullptr;
            if (const HtmlAttribute* usemap = UsemapOf(token, src)) {
                const std::string_view mapName = HashName(usemap->value);
                // emplace leaves an existing entry alone, so the first picture naming a map wins.
                // The size is taken before the push and is therefore this picture's index.
                page.firstPicture.emplace(FoldedName(mapName), page.pictures.size());
                page.pictures.push_back({mapName, src == nullptr ? std::string_view() : src->value});
            }
        }
    }
    return page;
}
