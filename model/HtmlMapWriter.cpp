#include "model/HtmlMapWriter.h"

#include <cstdint>
#include <initializer_list>

#include "model/FileNameOf.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"
#include "model/PageLoader.h"
#include "model/TextClipboard.h"

namespace {

const char* ShapeWord(AreaShape shape)
{
    switch (shape) {
    case AreaShape::Rect:
        return "RECT";
    case AreaShape::Circle:
        return "CIRCLE";
    case AreaShape::Poly:
        return "POLY";
    case AreaShape::Default:
        return "DEFAULT";
    case AreaShape::None:
        break;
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

void AppendCoordinates(const MapArea& area, std::string& tag)
{
    tag += "COORDS=\"";
    for (int32_t i = 0; i < area.pointCount && i < MapArea::MaxPoints; ++i) {
        if (i > 0)
            tag += ',';
        tag += std::to_string(area.points[i].x);
        tag += ',';
        tag += std::to_string(area.points[i].y);
    }
    tag += "\" ";
}

void AppendNumbers(std::initializer_list<int32_t> values, std::string& tag)
{
    tag += "COORDS=\"";
    bool first = true;
    for (int32_t value : values) {
        if (!first)
            tag += ',';
        tag += std::to_string(value);
        first = false;
    }
    tag += "\" ";
}

void AppendQuoted(std::string_view name, const std::string& value, std::string& tag)
{
    if (value.empty())
        return;
    tag += name;
    tag += "=\"";
    tag += value;
    tag += "\" ";
}

void AppendLine(std::string_view line, std::string& out)
{
    out += line;
    out += kHtmlLineEnd;
}

std::string MapText(ImageMap& map, bool withHeader)
{
    std::string text;
    if (withHeader)
        WriteImgHeader(map, text);
    WriteMapBlock(map, text);
    return text;
}

}  // namespace

std::optional<std::string> FormatAreaTag(MapArea& area)
{
    const char* word = ShapeWord(area.shape);
    if (word == nullptr)
        return std::nullopt;
    if (area.shape == AreaShape::Default && area.url.empty())
        return std::nullopt;

    std::string tag = "<AREA SHAPE=";
    tag += word;
    tag += ' ';
    switch (area.shape) {
    case AreaShape::Rect:
        AppendNumbers({area.bounds.left, area.bounds.top, area.bounds.right, area.bounds.bottom}, tag);
        break;
    case AreaShape::Circle:
        area.radius = HalfSpan(area.bounds.left, area.bounds.right);
        AppendNumbers({Midpoint(area.bounds.left, area.bounds.right),
                       Midpoint(area.bounds.top, area.bounds.bottom), area.radius},
                      tag);
        break;
    case AreaShape::Poly:
        AppendCoordinates(area, tag);
        break;
    case AreaShape::Default:
    case AreaShape::None:
        break;
    }
    AppendQuoted("HREF", area.url, tag);
    AppendQuoted("ALT", area.alt, tag);
    AppendQuoted("TITLE", area.title, tag);
    if (!area.target.empty()) {
        tag += "TARGET=";
        tag += area.target;
        tag += ' ';
    }
    tag += area.other;
    if (!tag.empty() && tag.back() == '\n')
        tag.pop_back();
    tag += '>';
    return tag;
}

void WriteImgHeader(const ImageMap& map, std::string& out)
{
    const std::string src = map.imageLocation + FileNameOf(map.imageFile, true);
    AppendLine("<!-- Image Map created by Zonewright -->", out);
    AppendLine("<IMG SRC=\"" + src + "\" USEMAP=\"#" + map.name + "\" BORDER=0>", out);
}

void WriteMapBlock(ImageMap& map, std::string& out)
{
    AppendLine("<MAP NAME=\"" + map.name + "\" >", out);
    AppendLine(std::string(kMapStartCommentOpening) + map.name + std::string(kMapStartCommentClosing), out);
    for (MapArea* area : map.areas) {
        if (area == nullptr)
            continue;
        if (std::optional<std::string> tag = FormatAreaTag(*area))
            AppendLine(*tag, out);
    }
    AppendLine("<!-- End of Map Definition -->", out);
    AppendLine("</MAP>", out);
}

std::string MapClipboardText(ImageMap& map, bool withHeader)
{
    std::string text = MapText(map, withHeader || map.headerChanges > 0);
    text.resize(text.size() - kHtmlLineEnd.size());
    return text;
}

bool CopyMapToClipboard(ImageMap& map, bool withHeader, TextClipboard& clipboard)
{
    if (!clipboard.SetText(MapClipboardText(map, withHeader)))
        return false;
    map.headerChanges = 0;
    return true;
}

std::string NewPageText(ImageMap& map)
{
    std::string page;
    for (std::string_view line : {"<HTML>", "<TITLE>", "New Map", "</TITLE>", "<BODY>"})
        AppendLine(line, page);
    page += MapText(map, true);
    for (std::string_view line : {"", "</BODY>", "</HTML>"})
        AppendLine(line, page);
    return page;
}

void BuildNewPage(ImageMap& map, PageLoader& loader)
{
    loader.LoadPage(NewPageText(map));
    map.headerChanges = 1;
}
