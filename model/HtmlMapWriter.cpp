#include "model/HtmlMapWriter.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "model/AreaTagParser.h"
#include "model/FileNameOf.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"
#include "model/PageLoader.h"
#include "model/TextClipboard.h"

namespace {

// The words of one style. Classic writes each attribute followed by a space and leaves SHAPE and
// TARGET unquoted; the modern styles quote every value and put the space before each attribute.
struct Spelling {
    bool modern;
    const char* area;
    const char* shape;
    const char* coords;
    const char* href;
    const char* alt;
    const char* title;
    const char* target;
    const char* close;  // what ends an IMG or AREA tag
};

constexpr Spelling kClassic{false, "<AREA", "SHAPE", "COORDS", "HREF", "ALT", "TITLE", "TARGET", ">"};
constexpr Spelling kHtml5{true, "<area", "shape", "coords", "href", "alt", "title", "target", ">"};
constexpr Spelling kXhtml{true, "<area", "shape", "coords", "href", "alt", "title", "target", " />"};

const Spelling& SpellingOf(HtmlStyle style)
{
    switch (style) {
    case HtmlStyle::Html5: return kHtml5;
    case HtmlStyle::Xhtml: return kXhtml;
    case HtmlStyle::Classic: break;
    }
    return kClassic;
}

const char* ShapeWord(AreaShape shape, bool modern)
{
    switch (shape) {
    case AreaShape::Rect: return modern ? "rect" : "RECT";
    case AreaShape::Circle: return modern ? "circle" : "CIRCLE";
    case AreaShape::Poly: return modern ? "poly" : "POLY";
    case AreaShape::Default: return modern ? "default" : "DEFAULT";
    case AreaShape::None: break;
    }
    return nullptr;
}

// Half the width, truncated toward zero. Done in 64 bits so that no stored rectangle can overflow;
// the result wraps into 32 bits as the stored coordinates would.
int32_t HalfSpan(int32_t low, int32_t high)
{
    return static_cast<int32_t>((int64_t{high} - int64_t{low}) / 2);
}

int32_t Midpoint(int32_t low, int32_t high)
{
    return static_cast<int32_t>(int64_t{HalfSpan(low, high)} + low);
}

// The area's COORDS value, or none for a shape that has no COORDS. An outline read from a page and
// not moved since keeps its value as written: every point of a long polygon, and any text that is
// not a number.
std::optional<std::string> CoordinateText(const MapArea& area)
{
    if (area.shape == AreaShape::Default || area.shape == AreaShape::None)
        return std::nullopt;
    if (const std::string_view coords = SourceCoords(area); !coords.empty() && GeometryMatchesSource(area))
        return std::string(coords);
    std::string text;
    for (int32_t value : WrittenCoordinates(area)) {
        if (!text.empty())
            text += ',';
        text += std::to_string(value);
    }
    return text;
}

// A double-quoted attribute. Classic leaves the space after it, the modern styles put it before.
// A quote inside the value is written as &quot; in every style: it would end the value early and
// turn the rest into attributes of their own.
void AppendQuoted(const Spelling& spelling, std::string_view name, std::string_view value, std::string& tag)
{
    if (spelling.modern)
        tag += ' ';
    tag += name;
    tag += "=\"";
    for (char c : value) {
        if (c == '"')
            tag += "&quot;";
        else
            tag += c;
    }
    tag += '"';
    if (!spelling.modern)
        tag += ' ';
}

// Classic writes TARGET unquoted, as it always has, unless an unquoted value cannot hold it: it
// would end at a space or '>', or be read differently by a browser.
bool FitsUnquoted(std::string_view value)
{
    return value.find_first_of(" \t\n\r\f\"'=<>`") == std::string_view::npos;
}

void AppendLine(std::string_view line, std::string& out)
{
    out += line;
    out += kHtmlLineEnd;
}

std::string MapText(const ImageMap& map, bool withHeader, HtmlStyle style)
{
    std::string text;
    if (withHeader)
        WriteImgHeader(map, text, style);
    WriteMapBlock(map, text, style);
    return text;
}

}  // namespace

std::vector<int32_t> WrittenCoordinates(const MapArea& area)
{
    switch (area.shape) {
    case AreaShape::Rect: return {area.bounds.left, area.bounds.top, area.bounds.right, area.bounds.bottom};
    case AreaShape::Circle:
        return {Midpoint(area.bounds.left, area.bounds.right), Midpoint(area.bounds.top, area.bounds.bottom),
                HalfSpan(area.bounds.left, area.bounds.right)};
    case AreaShape::Poly: {
        std::vector<int32_t> values;
        values.reserve(area.points.size() * 2);
        for (const Point& point : area.points) {
            values.push_back(point.x);
            values.push_back(point.y);
        }
        return values;
    }
    case AreaShape::Default:
    case AreaShape::None: break;
    }
    return {};
}

std::optional<std::string> FormatAreaTag(const MapArea& area, HtmlStyle style)
{
    const Spelling& spelling = SpellingOf(style);
    const char* word = ShapeWord(area.shape, spelling.modern);
    if (word == nullptr)
        return std::nullopt;
    if (area.shape == AreaShape::Default && area.url.empty())
        return std::nullopt;

    std::string tag = spelling.area;
    if (spelling.modern) {
        AppendQuoted(spelling, spelling.shape, word, tag);
    } else {
        tag += " SHAPE=";
        tag += word;
        tag += ' ';
    }
    if (const std::optional<std::string> coords = CoordinateText(area))
        AppendQuoted(spelling, spelling.coords, *coords, tag);
    if (!area.url.empty())
        AppendQuoted(spelling, spelling.href, area.url, tag);
    // A screen reader has nothing else to say about an area, so the modern styles always write it.
    if (!area.alt.empty() || spelling.modern)
        AppendQuoted(spelling, spelling.alt, area.alt, tag);
    if (!area.title.empty())
        AppendQuoted(spelling, spelling.title, area.title, tag);
    if (!area.target.empty()) {
        if (spelling.modern || !FitsUnquoted(area.target)) {
            AppendQuoted(spelling, spelling.target, area.target, tag);
        } else {
            tag += "TARGET=";
            tag += area.target;
            tag += ' ';
        }
    }
    std::string_view other = area.other;
    if (!other.empty() && other.back() == '\n')
        other.remove_suffix(1);
    // The page reader keeps the slash of an XHTML "/>" as an attribute of its own, so that a Classic
    // write-back of such a page stays closed; XHTML writes its own closing, once.
    if (style == HtmlStyle::Xhtml && other.ends_with('/')) {
        other.remove_suffix(1);
        while (!other.empty() && other.back() == ' ')
            other.remove_suffix(1);
    }
    if (spelling.modern && !other.empty())
        tag += ' ';
    tag += other;
    tag += spelling.close;
    return tag;
}

void WriteImgHeader(const ImageMap& map, std::string& out, HtmlStyle style)
{
    const std::string src = map.imageLocation + FileNameOf(map.imageFile, true);
    const Spelling& spelling = SpellingOf(style);
    if (!spelling.modern) {
        AppendLine("<!-- Image Map created by Zonewright -->", out);
        AppendLine("<IMG SRC=\"" + src + "\" USEMAP=\"#" + map.name + "\" BORDER=0>", out);
        return;
    }
    std::string tag = "<img";
    AppendQuoted(spelling, "src", src, tag);
    AppendQuoted(spelling, "usemap", "#" + map.name, tag);
    // The areas' coordinates are picture pixels: a browser that scaled the picture would move them.
    if (!map.imageBounds.IsEmpty()) {
        AppendQuoted(spelling, "width", std::to_string(map.imageBounds.right - map.imageBounds.left), tag);
        AppendQuoted(spelling, "height", std::to_string(map.imageBounds.bottom - map.imageBounds.top), tag);
    }
    AppendQuoted(spelling, "alt", "", tag);
    tag += spelling.close;
    AppendLine(tag, out);
}

void WriteMapBlock(const ImageMap& map, std::string& out, HtmlStyle style)
{
    const bool modern = SpellingOf(style).modern;
    if (modern) {
        std::string start = "<map";
        AppendQuoted(SpellingOf(style), "name", map.name, start);
        AppendLine(start + ">", out);
    } else {
        AppendLine("<MAP NAME=\"" + map.name + "\" >", out);
        AppendLine(std::string(kMapStartCommentOpening) + map.name + std::string(kMapStartCommentClosing),
                   out);
    }
    for (const MapArea& area : map.Areas()) {
        if (std::optional<std::string> tag = FormatAreaTag(area, style))
            AppendLine(*tag, out);
    }
    if (!modern)
        AppendLine("<!-- End of Map Definition -->", out);
    AppendLine(modern ? "</map>" : "</MAP>", out);
}

std::string MapClipboardText(const ImageMap& map, bool withHeader, HtmlStyle style)
{
    std::string text = MapText(map, withHeader || map.headerChanges > 0, style);
    text.resize(text.size() - kHtmlLineEnd.size());
    return text;
}

bool CopyMapToClipboard(ImageMap& map, bool withHeader, TextClipboard& clipboard, HtmlStyle style)
{
    if (!clipboard.SetText(MapClipboardText(map, withHeader, style)))
        return false;
    map.headerChanges = 0;
    map.changedSinceWritten = false;
    return true;
}

std::string NewPageText(const ImageMap& map, HtmlStyle style)
{
    static constexpr std::string_view classicOpening[] = {"<HTML>", "<TITLE>", "New Map", "</TITLE>",
                                                          "<BODY>"};
    static constexpr std::string_view classicClosing[] = {"", "</BODY>", "</HTML>"};
    static constexpr std::string_view html5Opening[] = {
        "<!DOCTYPE html>",        "<html>",  "<head>", "<meta charset=\"utf-8\">",
        "<title>New Map</title>", "</head>", "<body>"};
    static constexpr std::string_view xhtmlOpening[] = {"<!DOCTYPE html>",
                                                        "<html xmlns=\"http://www.w3.org/1999/xhtml\">",
                                                        "<head>",
                                                        "<meta charset=\"utf-8\" />",
                                                        "<title>New Map</title>",
                                                        "</head>",
                                                        "<body>"};
    static constexpr std::string_view modernClosing[] = {"", "</body>", "</html>"};
    std::span<const std::string_view> opening = classicOpening;
    std::span<const std::string_view> closing = classicClosing;
    if (style != HtmlStyle::Classic) {
        opening = style == HtmlStyle::Xhtml ? std::span<const std::string_view>(xhtmlOpening) : html5Opening;
        closing = modernClosing;
    }
    std::string page;
    for (std::string_view line : opening)
        AppendLine(line, page);
    page += MapText(map, true, style);
    for (std::string_view line : closing)
        AppendLine(line, page);
    return page;
}

void BuildNewPage(ImageMap& map, PageLoader& loader, HtmlStyle style)
{
    loader.LoadPage(NewPageText(map, style));
    map.headerChanges = 1;
    map.changedSinceWritten = false;
}
