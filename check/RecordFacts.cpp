#include "check/RecordFacts.h"

#include "model/HtmlMapWriter.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"

namespace {

// NOHREF lives among the area's further attributes, in any letter case, as a word of its own.
bool HasNoHref(std::string_view other)
{
    for (size_t i = 0; i + 6 <= other.size(); ++i) {
        bool match = true;
        for (size_t k = 0; k < 6 && match; ++k) {
            char c = other[i + k];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            match = c == "nohref"[k];
        }
        const bool startsWord = i == 0 || other[i - 1] == ' ' || other[i - 1] == '\t';
        const bool endsWord =
            i + 6 == other.size() || other[i + 6] == ' ' || other[i + 6] == '=' || other[i + 6] == '\t';
        if (match && startsWord && endsWord)
            return true;
    }
    return false;
}

}  // namespace

MapFacts MapFactsOf(const ImageMap& map)
{
    MapFacts facts;
    facts.name = map.name;
    if (!map.imageBounds.IsEmpty())
        facts.picture = PictureSize{map.imageBounds.right - int64_t{map.imageBounds.left},
                                    map.imageBounds.bottom - int64_t{map.imageBounds.top}};
    size_t number = 0;
    for (const MapArea& area : map.Areas()) {
        ++number;
        // What the writer writes no line for is not in the page.
        if (area.shape == AreaShape::None || (area.shape == AreaShape::Default && area.url.empty()))
            continue;
        AreaFacts a;
        a.number = number;
        a.shape = area.shape;
        for (int32_t value : WrittenCoordinates(area)) {
            if (!a.coordsText.empty())
                a.coordsText += ',';
            a.coordsText += std::to_string(value);
        }
        // The writer leaves HREF out when the URL is empty, so a record's empty URL is no HREF.
        a.hasHref = !area.url.empty();
        a.href = area.url;
        a.hasNoHref = HasNoHref(area.other);
        a.hasAlt = !area.alt.empty();
        a.alt = area.alt;
        facts.areas.push_back(std::move(a));
    }
    return facts;
}
