#include "model/AreaTagParser.h"

#include <cstdint>
#include <string>
#include <vector>

#include "model/AsciiText.h"
#include "model/MapArea.h"
#include "model/TextLimits.h"

namespace {

constexpr size_t npos = std::string::npos;

// The first occurrence of the upper-case spelling, or else of the lower-case one.
size_t FindEitherSpelling(const std::string& text, std::string_view upper, std::string_view lower)
{
    const size_t found = text.find(upper);
    return found != npos ? found : text.find(lower);
}

// Removes text[from, to) with to clamped to the end of the text.
void EraseRange(std::string& text, size_t from, size_t to)
{
    if (from >= text.size())
        return;
    text.erase(from, (to == npos || to > text.size() ? text.size() : to) - from);
}

// The values of a COORDS list. A run of spaces and commas separates two values, so "1, 2, 3, 4"
// reads as the four numbers written, as "1,2,3,4" and "1 2 3 4" do.
std::vector<int32_t> ReadCoordinateList(std::string_view text)
{
    while (!text.empty() && text.front() == '"')
        text.remove_prefix(1);
    text = TrimBlanks(text);
    std::vector<int32_t> values;
    size_t i = 0;
    while (true) {
        size_t end = i;
        while (end < text.size() && text[end] != ',' && text[end] != ' ')
            ++end;
        values.push_back(ReadLeadingInteger(text.substr(i, end - i)));
        if (end >= text.size())
            break;
        i = end;
        while (i < text.size() && (text[i] == ',' || text[i] == ' '))
            ++i;
        if (i >= text.size())
            break;
    }
    return values;
}

int32_t ValueAt(const std::vector<int32_t>& values, size_t index)
{
    return index < values.size() ? values[index] : 0;
}

// Sums in 64 bits and wraps into 32, so that no coordinate read from a page overflows.
int32_t WrappedSum(int32_t a, int64_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(a) + b));
}

void ApplyCoordinates(MapArea& area, const std::vector<int32_t>& values)
{
    switch (area.shape) {
    case AreaShape::Rect:
        area.bounds = Rect{ValueAt(values, 0), ValueAt(values, 1), ValueAt(values, 2), ValueAt(values, 3)};
        break;
    case AreaShape::Circle: {
        const int32_t x = ValueAt(values, 0);
        const int32_t y = ValueAt(values, 1);
        const int32_t r = ValueAt(values, 2);
        area.radius = r;
        area.bounds = Rect{WrappedSum(x, -int64_t{r}), WrappedSum(y, -int64_t{r}), WrappedSum(x, r),
                           WrappedSum(y, r)};
        break;
    }
    case AreaShape::Poly:
        area.pointCount = 0;
        for (size_t i = 0; i + 1 < values.size() && area.pointCount < MapArea::MaxPoints; i += 2)
            area.points[area.pointCount++] = Point{values[i], values[i + 1]};
        break;
    case AreaShape::Default:
    case AreaShape::None:
        return;
    }
    area.RebuildRegion();
}

// Deletes the first "<AREA " (or "<area ") where it stands, with the indentation before it, so
// that an indented line loses exactly its tag.
void DeleteAreaTag(std::string& w)
{
    const size_t tag = FindEitherSpelling(w, "<AREA ", "<area ");
    if (tag == npos)
        return;
    size_t from = tag;
    while (from > 0 && IsBlank(w[from - 1]))
        --from;
    if (from != 0)
        from = tag;
    w.erase(from, tag + 6 - from);
}

void ReadShape(MapArea& area, std::string& w, size_t attribute)
{
    const size_t equals = w.find('=', attribute + 5);
    if (equals == npos)
        return;
    const size_t space = w.find(' ', equals);
    size_t valueStart = equals + 1;
    const bool quoted = valueStart < w.size() && w[valueStart] == '"';
    if (quoted)
        w.erase(valueStart, 1);
    const std::string_view value = std::string_view(w).substr(valueStart);
    if (StartsWithIgnoringCase(value, "RECT"))
        area.shape = AreaShape::Rect;
    else if (StartsWithIgnoringCase(value, "CIRCLE"))
        area.shape = AreaShape::Circle;
    if (StartsWithIgnoringCase(value, "POLY"))
        area.shape = AreaShape::Poly;
    else if (StartsWithIgnoringCase(value, "Defa"))
        area.shape = AreaShape::Default;
    // The space was noted before the quote went, so with a quoted value it now stands one place
    // earlier: the removal then takes the space along.
    EraseRange(w, attribute, space == npos ? npos : space);
}

// The closing quote of a value starting at valueStart: the first quote after an opening quote, or
// the first quote from the value's start when it has none.
size_t ClosingQuote(const std::string& w, size_t valueStart)
{
    if (valueStart >= w.size())
        return npos;
    const size_t from = w[valueStart] == '"' ? valueStart + 1 : valueStart;
    return w.find('"', from);
}

void ReadCoordinates(MapArea& area, std::string& w)
{
    const size_t attribute = FindEitherSpelling(w, "COORDS", "coords");
    if (attribute == npos)
        return;
    const size_t equals = w.find('=', attribute + 6);
    if (equals == npos)
        return;
    const size_t valueStart = equals + 1;
    const size_t closing = ClosingQuote(w, valueStart);
    const size_t valueEnd = closing == npos ? w.size() : closing;
    ApplyCoordinates(area, ReadCoordinateList(std::string_view(w).substr(valueStart, valueEnd - valueStart)));
    EraseRange(w, attribute, closing == npos ? npos : closing + 1);
}

void ReadUrl(MapArea& area, std::string& w)
{
    const size_t attribute = FindEitherSpelling(w, "HREF", "href");
    if (attribute == npos)
        return;
    const size_t equals = w.find('=', attribute + 4);
    if (equals == npos)
        return;
    const size_t closing = ClosingQuote(w, equals + 1);
    const size_t valueStart = equals + 2;
    const size_t valueEnd = closing == npos ? w.size() : closing;
    if (valueStart < valueEnd)
        area.url = CutToCapacity(std::string_view(w).substr(valueStart, valueEnd - valueStart), TextCapacity::Url);
    EraseRange(w, attribute, closing == npos ? npos : closing + 1);
}

// TITLE, ALT and TARGET: a quoted value runs to the next quote, an unquoted one to the first space
// after the attribute; a missing end runs to the end of the text.
void ReadPlainAttribute(std::string& w, std::string_view upper, std::string_view lower, size_t capacity,
                        std::string& field)
{
    const size_t attribute = FindEitherSpelling(w, upper, lower);
    if (attribute == npos)
        return;
    const size_t equals = w.find('=', attribute + upper.size());
    if (equals == npos)
        return;
    size_t valueStart = equals + 1;
    size_t end = npos;
    if (valueStart < w.size() && w[valueStart] == '"') {
        ++valueStart;
        end = w.find('"', valueStart);
    } else {
        end = w.find(' ', attribute + upper.size());
    }
    const size_t valueEnd = end == npos ? w.size() : end;
    if (valueStart < valueEnd)
        field = CutToCapacity(std::string_view(w).substr(valueStart, valueEnd - valueStart), capacity);
    EraseRange(w, attribute, end == npos ? npos : end + 1);
}

void ReadOther(MapArea& area, const std::string& w)
{
    const std::string_view rest = TrimBlanks(w);
    if (rest.empty() || rest.front() == '\n')
        return;
    std::string first = CutToCapacity(rest, TextCapacity::Other);
    const size_t lineFeed = first.find('\n');
    if (lineFeed != npos)
        first.resize(lineFeed);
    area.other = std::string(TrimBlanks(first));
}

}  // namespace

void ParseAreaTag(MapArea& area, std::string_view line)
{
    std::string w(line);
    DeleteAreaTag(w);
    const size_t lastClose = w.rfind('>');
    if (lastClose != npos)
        w[lastClose] = ' ';
    const size_t shape = FindEitherSpelling(w, "SHAPE", "shape");
    if (shape == npos)
        return;
    ReadShape(area, w, shape);
    ReadCoordinates(area, w);
    ReadUrl(area, w);
    ReadPlainAttribute(w, "TITLE", "title", TextCapacity::Title, area.title);
    ReadPlainAttribute(w, "ALT", "alt", TextCapacity::Alt, area.alt);
    ReadPlainAttribute(w, "TARGET", "target", TextCapacity::Target, area.target);
    ReadOther(area, w);
}
