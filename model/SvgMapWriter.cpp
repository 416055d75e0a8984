/*
 * Turns each area of a map into a Shape holding its coordinates and bounding box, sorts the shapes
 * so that overlaps stack correctly, and prints them as SVG elements into one string. MapSvgText
 * drives this: ShapeOf may drop an area, DrawingOrder works on the boxes alone, and AppendArea
 * wraps what ShapeElement returns. Text taken from the map passes through XmlEscapedHtmlValue on
 * its way out, since AppendAttribute and AppendLine escape nothing themselves. No state is kept
 * between calls.
 */
#include "model/SvgMapWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <queue>
#include <string_view>
#include <vector>

#include "model/FileNameOf.h"
#include "model/HtmlMapWriter.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"
#include "model/TextEncoding.h"

namespace {

// Where a character reference may start: the ones an XML reader would reject are resolved.
struct NamedReference {
    std::string_view name;
    uint32_t code;
};
// A name not listed here stays unresolved, so its ampersand is escaped and "&copy;" comes out as
// "&amp;copy;".
constexpr NamedReference kNamedReferences[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0},
};

// The character of the reference at the start of text ("&...;"), and its length; none when it is
// not one we resolve.
std::optional<std::pair<uint32_t, size_t>> ReadReference(std::string_view text)
{
    const size_t semicolon = text.find(';');
    // An empty body ("&;") is refused, and so is a body of more than nine characters. That bound
    // also keeps the number below from overflowing: at most eight decimal digits (99999999) or
    // seven hexadecimal ones (28 bits) fit.
    if (semicolon == std::string_view::npos || semicolon < 2 || semicolon > 10)
        return std::nullopt;
    const std::string_view body = text.substr(1, semicolon - 1);
    if (body[0] == '#') {
        const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
        const std::string_view digits = body.substr(hex ? 2 : 1);
        if (digits.empty())
            return std::nullopt;
        uint32_t code = 0;
        for (char c : digits) {
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                return std::nullopt;
            code = code * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
        }
        return std::make_pair(code, semicolon + 1);
    }
    for (const NamedReference& named : kNamedReferences) {
        if (body == named.name)
            return std::make_pair(named.code, semicolon + 1);
    }
    return std::nullopt;
}

void AppendEscaped(uint32_t code, std::string& out)
{
    switch (code) {
    case '&': out += "&amp;"; return;
    case '<': out += "&lt;"; return;
    case '>': out += "&gt;"; return;
    case '"': out += "&quot;"; return;
    case '\'': out += "&apos;"; return;
    default: break;
    }
    // Control characters other than tab and the line ends are not allowed in XML 1.0 at all, nor is
    // what is no Unicode character.
    const bool control = code < 0x20 && code != '\t' && code != '\n' && code != '\r';
    // The replacement also keeps the precondition of AppendUtf8, which takes Unicode scalar values
    // only: "&#0;" and "&#xD800;" both come out as U+FFFD.
    if (control || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    AppendUtf8(code, out);
}

struct Box {
    int64_t left, top, right, bottom;
    bool Meets(const Box& other) const
    {
        // The comparisons are strict, so boxes that merely share an edge do not meet: 0 to 10 and
        // 10 to 20 count as apart.
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// One area as SVG draws it, in picture pixels.
struct Shape {
    // Not owned: the MapArea must outlive the shape, as AppendArea reads its texts through this
    // pointer.
    const MapArea* area = nullptr;
    std::vector<int32_t> coords;
    Box box{};
};

std::string Number(int64_t value)
{
    return std::to_string(value);
}

std::optional<Shape> ShapeOf(const MapArea& area, int32_t width, int32_t height)
{
    Shape shape;
    shape.area = &area;
    // The cases below index without checking: a rectangle relies on four values here and a circle
    // on three.
    shape.coords = WrittenCoordinates(area);
    const std::vector<int32_t>& c = shape.coords;
    switch (area.shape) {
    case AreaShape::Rect:
        shape.box = {std::min(c[0], c[2]), std::min(c[1], c[3]), std::max(c[0], c[2]), std::max(c[1], c[3])};
        break;
    case AreaShape::Circle: {
        // Widened before std::abs, because the smallest int32_t has no positive counterpart in 32
        // bits.
        const int64_t r = std::abs(int64_t{c[2]});
        shape.box = {c[0] - r, c[1] - r, c[0] + r, c[1] + r};
        break;
    }
    case AreaShape::Poly: {
        // Fewer than three points enclose nothing, so the area is left out.
        if (c.size() < 6)
            return std::nullopt;
        shape.box = {c[0], c[1], c[0], c[1]};
        // Stepping in pairs ignores an odd coordinate left at the end, as ShapeElement does when
        // it writes the points.
        for (size_t i = 0; i + 1 < c.size(); i += 2) {
            shape.box.left = std::min<int64_t>(shape.box.left, c[i]);
            shape.box.right = std::max<int64_t>(shape.box.right, c[i]);
            shape.box.top = std::min<int64_t>(shape.box.top, c[i + 1]);
            shape.box.bottom = std::max<int64_t>(shape.box.bottom, c[i + 1]);
        }
        break;
    }
    case AreaShape::Default: shape.box = {0, 0, width, height}; break;
    case AreaShape::None: return std::nullopt;
    }
    return shape;
}

// The drawing order: shapes[i] must be drawn after (above) every later shape it overlaps, and
// otherwise the map's order is kept as far as it can be, so that tabbing follows it.
std::vector<size_t> DrawingOrder(const std::vector<Shape>& shapes)
{
    // A topological sort. Each overlapping pair makes the earlier shape wait for the later one; as
    // waits only ever point from a lower index to a higher one, there can be no cycle and every
    // shape is output. Boxes stand in for the true outlines, so two shapes may be reordered
    // without really touching, which changes nothing visible to a click. The pair test is
    // quadratic in the number of areas.
    const size_t n = shapes.size();
    std::vector<std::vector<size_t>> above(n);  // above[j]: earlier shapes that must follow j
    std::vector<size_t> waiting(n, 0);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (shapes[i].box.Meets(shapes[j].box)) {
                above[j].push_back(i);
                ++waiting[i];
            }
        }
    }
    std::priority_queue<size_t, std::vector<size_t>, std::greater<size_t>> ready;
    for (size_t i = 0; i < n; ++i) {
        if (waiting[i] == 0)
            ready.push(i);
    }
    std::vector<size_t> order;
    while (!ready.empty()) {
        // The lowest free index goes first, which keeps map order where nothing forbids it. With
        // three shapes where only 0 and 2 overlap, 0 waits for 2 and the order is 1, 2, 0.
        const size_t next = ready.top();
        ready.pop();
        order.push_back(next);
        for (size_t i : above[next]) {
            if (--waiting[i] == 0)
                ready.push(i);
        }
    }
    return order;
}

// The value goes in as it stands, so a caller must have escaped it already; a raw quote would end
// the attribute early.
void AppendAttribute(std::string_view name, std::string_view value, std::string& out)
{
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

std::string ShapeElement(const Shape& shape)
{
    const std::vector<int32_t>& c = shape.coords;
    std::string element;
    switch (shape.area->shape) {
    case AreaShape::Rect:
    case AreaShape::Default:
        element = "<rect";
        // Taken from the box rather than the coordinates, because SVG allows no negative width or
        // height: corners 50,10 and 20,40 give x 20, y 10, width 30, height 30.
        AppendAttribute("x", Number(shape.box.left), element);
        AppendAttribute("y", Number(shape.box.top), element);
        AppendAttribute("width", Number(shape.box.right - shape.box.left), element);
        AppendAttribute("height", Number(shape.box.bottom - shape.box.top), element);
        break;
    case AreaShape::Circle:
        element = "<circle";
        AppendAttribute("cx", Number(c[0]), element);
        AppendAttribute("cy", Number(c[1]), element);
        // A circle drawn right to left is written with a negative radius, which the editor still
        // shows as the circle drawn; SVG takes no negative radius.
        AppendAttribute("r", Number(std::abs(int64_t{c[2]})), element);
        break;
    case AreaShape::Poly: {
        element = "<polygon";
        std::string points;
        for (size_t i = 0; i + 1 < c.size(); i += 2) {
            if (!points.empty())
                points += ' ';
            points += Number(c[i]) + "," + Number(c[i + 1]);
        }
        AppendAttribute("points", points, element);
        break;
    }
    case AreaShape::None: break;
    }
    element += "/>";
    return element;
}

void AppendLine(std::string_view line, std::string& out)
{
    out += line;
    out += kHtmlLineEnd;
}

void AppendArea(const Shape& shape, std::string& out)
{
    const MapArea& area = *shape.area;
    // The alternative text wins as the tooltip and the title only stands in for it; the aria-label
    // below is written from the alternative text alone.
    const CompactText& label = area.alt.empty() ? area.title : area.alt;
    const std::string title =
        label.empty() ? std::string() : "<title>" + XmlEscapedHtmlValue(label) + "</title>";
    if (area.url.empty()) {
        AppendLine("<g>" + title + ShapeElement(shape) + "</g>", out);
        return;
    }
    std::string link = "<a";
    AppendAttribute("href", XmlEscapedHtmlValue(area.url), link);
    if (!area.target.empty())
        AppendAttribute("target", XmlEscapedHtmlValue(area.target), link);
    if (!area.alt.empty())
        AppendAttribute("aria-label", XmlEscapedHtmlValue(area.alt), link);
    link += '>';
    AppendLine(link + title + ShapeElement(shape) + "</a>", out);
}

}  // namespace

std::string XmlEscapedHtmlValue(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '&') {
            // Resolving first and escaping after prevents double escaping: "&lt;" becomes '<' and
            // then "&lt;" again. Each reference is resolved once, as the scan continues behind it.
            // An ampersand that starts none, as in "a=1&b=2", falls through and becomes "&amp;".
            if (const auto reference = ReadReference(text.substr(i))) {
                AppendEscaped(reference->first, out);
                i += reference->second;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(c);
        // One byte of a longer sequence is not a code point, so passing it to AppendEscaped would
        // encode it a second time.
        if (byte >= 0x80)
            out += c;  // UTF-8 continues as it stands
        else
            AppendEscaped(byte, out);
        ++i;
    }
    return out;
}

std::optional<std::string> MapSvgText(const ImageMap& map, SvgForm form)
{
    if (map.imageBounds.IsEmpty())
        return std::nullopt;
    const int32_t width = map.imageBounds.right - map.imageBounds.left;
    const int32_t height = map.imageBounds.bottom - map.imageBounds.top;

    std::vector<Shape> shapes;
    std::optional<Shape> fallback;
    for (const MapArea& area : map.Areas()) {
        std::optional<Shape> shape = ShapeOf(area, width, height);
        if (!shape)
            continue;
        if (area.shape == AreaShape::Default) {
            // Only the first default area counts: it takes whatever no earlier area holds.
            if (!fallback)
                fallback = std::move(shape);
            continue;
        }
        shapes.push_back(std::move(*shape));
    }

    std::string out;
    // An XML declaration is only allowed at the very start of a document, so it must precede
    // everything else and has no place inside an HTML page.
    if (form == SvgForm::File)
        AppendLine("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", out);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"zw-map\"";
    AppendAttribute("viewBox", "0 0 " + Number(width) + " " + Number(height), svg);
    // With no height given, the browser derives it from the viewBox, which keeps the proportions.
    AppendAttribute("width", "100%", svg);
    AppendAttribute("role", "group", svg);
    AppendAttribute("aria-label", XmlEscapedHtmlValue(map.name), svg);
    AppendLine(svg + ">", out);
    // The rules are tied to the class because a style element inside an inline SVG applies to the
    // whole page. The shapes are invisible, so a focused link shows itself by a stroke, which
    // stays 3 pixels wide at any scale.
    AppendLine(
        "<style>.zw-map a:focus{outline:none}"
        ".zw-map a:focus>rect,.zw-map a:focus>circle,.zw-map a:focus>polygon"
        "{stroke:#005fcc;stroke-width:3px;stroke-opacity:1;vector-effect:non-scaling-stroke}</style>",
        out);
    std::string image = "<image";
    AppendAttribute("href", XmlEscapedHtmlValue(map.imageLocation + FileNameOf(map.imageFile, true)), image);
    AppendAttribute("width", Number(width), image);
    AppendAttribute("height", Number(height), image);
    AppendLine(image + "/>", out);
    // Transparent but painted, so the shapes take the clicks; polygons hit by the even-odd rule, as
    // a browser tests an image map's polygon.
    AppendLine("<g fill=\"#fff\" fill-opacity=\"0\" fill-rule=\"evenodd\">", out);
    // Kept out of DrawingOrder and written first, so that every other shape lies above it.
    if (fallback)
        AppendArea(*fallback, out);
    for (size_t index : DrawingOrder(shapes))
        AppendArea(shapes[index], out);
    AppendLine("</g>", out);
    AppendLine("</svg>", out);
    return out;
}
