#include "model/AreaTagParser.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/HtmlTokenizer.h"
#include "model/MapArea.h"

namespace {

// A polygon read from a page keeps every point (the 50 of MapArea::MaxPoints bound only what the
// user draws); a hostile page cannot make one outline cost unbounded time and memory, and the
// points past this many stay in the source's COORDS text, which is written back unchanged.
constexpr size_t kMaxPolygonPointsRead = 100000;

bool IsCoordinateSeparator(char c)
{
    return c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The whole part of a number at the start of piece: an optional sign and digits, saturated at the
// 32-bit limits. None when the piece does not start with a number.
std::optional<int32_t> LeadingNumber(std::string_view piece)
{
    size_t i = 0;
    bool negative = false;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) {
        negative = piece[i] == '-';
        ++i;
    }
    if (i >= piece.size() || piece[i] < '0' || piece[i] > '9')
        return std::nullopt;
    int64_t value = 0;
    for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i)
        value = std::min<int64_t>(value * 10 + (piece[i] - '0'), int64_t{INT32_MAX} + 1);
    value = negative ? -value : value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

std::vector<int32_t> ReadCoordinateList(std::string_view text)
{
    std::vector<int32_t> values;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsCoordinateSeparator(text[i]))
            ++i;
        const size_t start = i;
        while (i < text.size() && !IsCoordinateSeparator(text[i]))
            ++i;
        if (i > start) {
            if (std::optional<int32_t> value = LeadingNumber(text.substr(start, i - start)))
                values.push_back(*value);
        }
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

AreaShape ShapeOf(const HtmlAttribute* shape)
{
    if (shape == nullptr)
        return AreaShape::Rect;
    const std::string_view word = shape->value;
    if (EqualsLowerName(word, "circle") || EqualsLowerName(word, "circ"))
        return AreaShape::Circle;
    if (EqualsLowerName(word, "poly") || EqualsLowerName(word, "polygon"))
        return AreaShape::Poly;
    if (EqualsLowerName(word, "default"))
        return AreaShape::Default;
    return AreaShape::Rect;  // rect, rectangle, and what browsers take for it
}

// The geometry of a shape from its COORDS text, into area.
void ApplyCoordinates(MapArea& area, std::string_view coords)
{
    const std::vector<int32_t> values = ReadCoordinateList(coords);
    area.points = {};
    area.radius = 0;
    area.bounds = Rect{};
    switch (area.shape) {
    case AreaShape::Rect:
        area.bounds = Rect{ValueAt(values, 0), ValueAt(values, 1), ValueAt(values, 2), ValueAt(values, 3)};
        break;
    case AreaShape::Circle: {
        const int32_t x = ValueAt(values, 0);
        const int32_t y = ValueAt(values, 1);
        const int32_t r = ValueAt(values, 2);
        area.radius = r;
        area.bounds =
            Rect{WrappedSum(x, -int64_t{r}), WrappedSum(y, -int64_t{r}), WrappedSum(x, r), WrappedSum(y, r)};
        break;
    }
    case AreaShape::Poly:
        // Room for exactly the points kept: a read area is kept as it is, often by the thousand.
        area.points.reserve(std::min(values.size() / 2, kMaxPolygonPointsRead));
        for (size_t i = 0; i + 1 < values.size() && area.points.size() < kMaxPolygonPointsRead; i += 2)
            area.points.push_back(Point{values[i], values[i + 1]});
        break;
    case AreaShape::Default:
    case AreaShape::None: break;
    }
}

// The values of a tag that the comparison with an area looks at.
struct TagValues {
    AreaShape shape = AreaShape::Rect;
    std::string_view coords;
    std::string_view url;
    std::string_view alt;
    std::string_view target;
    std::string_view title;
    std::string other;
};

TagValues ValuesOf(const HtmlToken& tag, std::string_view text)
{
    TagValues values;
    const HtmlAttribute* shape = nullptr;
    const HtmlAttribute* coords = nullptr;
    const HtmlAttribute* url = nullptr;
    const HtmlAttribute* alt = nullptr;
    const HtmlAttribute* target = nullptr;
    const HtmlAttribute* title = nullptr;
    struct Known {
        std::string_view name;
        const HtmlAttribute** slot;
    };
    bool previousValueless = false;
    const Known known[] = {{"shape", &shape}, {"coords", &coords}, {"href", &url},
                           {"alt", &alt},     {"target", &target}, {"title", &title}};
    for (const HtmlAttribute& attribute : tag.attributes) {
        bool taken = false;
        for (const Known& k : known) {
            if (*k.slot == nullptr && EqualsLowerName(attribute.name, k.name)) {
                *k.slot = &attribute;
                taken = true;
                break;
            }
        }
        if (taken)
            continue;
        // A name that starts with '=' after a valueless attribute would read as that attribute's
        // value once a space is between them; a '/' keeps them apart, as it does in the page.
        if (!values.other.empty())
            values.other += previousValueless && attribute.name.starts_with('=') ? '/' : ' ';
        values.other += text.substr(attribute.span.begin, attribute.span.Size());
        previousValueless = !attribute.hasValue;
    }
    values.shape = ShapeOf(shape);
    const auto valueOf = [](const HtmlAttribute* a) { return a == nullptr ? std::string_view() : a->value; };
    values.coords = valueOf(coords);
    values.url = valueOf(url);
    values.alt = valueOf(alt);
    values.target = valueOf(target);
    values.title = valueOf(title);
    return values;
}

// The first AREA start tag of text.
template <typename Use>
bool WithFirstAreaTag(std::string_view text, Use use)
{
    HtmlTokenizer tokenizer(text);
    HtmlToken token;
    while (tokenizer.Next(token)) {
        if (token.IsStartTag("area")) {
            use(token);
            return true;
        }
    }
    return false;
}

bool SameGeometry(const MapArea& a, const MapArea& b)
{
    if (a.shape != b.shape || a.bounds != b.bounds)
        return false;
    return a.shape != AreaShape::Poly || a.points == b.points;
}

// The area the source tag reads as, or none without one.
std::unique_ptr<MapArea> SourceArea(const MapArea& area)
{
    if (area.source.tag.empty())
        return nullptr;
    auto read = std::make_unique<MapArea>();
    if (!WithFirstAreaTag(area.source.tag,
                          [&](const HtmlToken& tag) { ReadAreaTag(*read, tag, area.source.tag); }))
        return nullptr;
    return read;
}

}  // namespace

void ReadAreaTag(MapArea& area, const HtmlToken& tag, std::string_view text)
{
    TagValues values = ValuesOf(tag, text);
    area.shape = values.shape;
    area.url.assign(values.url);
    area.alt.assign(values.alt);
    area.target.assign(values.target);
    area.title.assign(values.title);
    area.other = std::move(values.other);
    area.source.tag.assign(text.substr(tag.span.begin, tag.span.Size()));
    ApplyCoordinates(area, values.coords);
}

void ParseAreaTag(MapArea& area, std::string_view text)
{
    WithFirstAreaTag(text, [&](const HtmlToken& tag) { ReadAreaTag(area, tag, text); });
}

bool AreaMatchesSource(const MapArea& area)
{
    const std::unique_ptr<MapArea> read = SourceArea(area);
    return read != nullptr && SameGeometry(area, *read) && area.url == read->url && area.alt == read->alt &&
           area.target == read->target && area.title == read->title && area.other == read->other;
}

bool GeometryMatchesSource(const MapArea& area)
{
    const std::unique_ptr<MapArea> read = SourceArea(area);
    return read != nullptr && SameGeometry(area, *read);
}

void SetAreaSource(MapArea& area, std::string_view tag)
{
    area.source.tag.assign(tag);
}

std::string_view SourceCoords(const MapArea& area)
{
    std::string_view coords;
    WithFirstAreaTag(area.source.tag, [&](const HtmlToken& token) {
        if (const HtmlAttribute* attribute = token.FindAttribute("coords"))
            coords = attribute->value;
    });
    return coords;
}
