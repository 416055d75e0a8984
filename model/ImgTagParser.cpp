#include "model/ImgTagParser.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "model/AsciiText.h"
#include "model/ImageMap.h"
#include "model/TextLimits.h"

namespace {

std::string_view StripAtBothEnds(std::string_view text, std::string_view characters)
{
    while (!text.empty() && characters.find(text.front()) != std::string_view::npos)
        text.remove_prefix(1);
    while (!text.empty() && characters.find(text.back()) != std::string_view::npos)
        text.remove_suffix(1);
    return text;
}

// The number of fields the scan looks at: the spaces, plus one for a final line feed that does not
// follow a space.
size_t FieldsToExamine(std::string_view line)
{
    size_t count = static_cast<size_t>(std::count(line.begin(), line.end(), ' '));
    if (line.size() >= 1 && line.back() == '\n' && (line.size() < 2 || line[line.size() - 2] != ' '))
        ++count;
    return count;
}

std::vector<std::string_view> SplitAtSpaces(std::string_view line)
{
    const size_t lineFeed = line.find('\n');
    if (lineFeed != std::string_view::npos)
        line = line.substr(0, lineFeed);
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t space = line.find(' ', start);
        if (space == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, space - start));
        start = space + 1;
    }
}

// The value of the attribute in fields[index]: from the first double quote in it, or in the nearest
// following field that has one, cleaned of '>', blanks and quotes at both ends. None when no field
// from there on holds a quote.
std::optional<std::string_view> QuotedValue(const std::vector<std::string_view>& fields, size_t index)
{
    for (size_t k = index; k < fields.size(); ++k) {
        const size_t quote = fields[k].find('"');
        if (quote == std::string_view::npos)
            continue;
        std::string_view value = fields[k].substr(quote);
        value = StripAtBothEnds(value, ">");
        value = StripAtBothEnds(value, " \t");
        value = StripAtBothEnds(value, "\"");
        return value;
    }
    return std::nullopt;
}

}  // namespace

void ParseImgLine(ImageMap& map, std::string_view line)
{
    const size_t examined = FieldsToExamine(line);
    if (examined == 0)
        return;
    const std::vector<std::string_view> fields = SplitAtSpaces(line);
    for (size_t i = 0; i < examined && i < fields.size(); ++i) {
        const bool isUsemap = StartsWithIgnoringCase(fields[i], "USEMAP");
        const bool isSrc = !isUsemap && StartsWithIgnoringCase(fields[i], "SRC");
        if (!isUsemap && !isSrc)
            continue;
        std::optional<std::string_view> value = QuotedValue(fields, i);
        if (!value)
            return;
        if (isUsemap) {
            if (!value->empty() && value->front() == '#')
                value->remove_prefix(1);
            map.SetName(*value);
        } else {
            map.SetImageFile(*value);
        }
    }
}
