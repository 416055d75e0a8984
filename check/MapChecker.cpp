/*
 * Walks a map's areas in order and appends what is wrong with each to the caller's list. Each area
 * first gets the checks on its attributes, then its outline is built and tested for bad
 * coordinates, empty shapes, its place against the picture and cover by earlier areas. Order
 * matters because the first matching area takes the click: the walk remembers the first default
 * area and the regions of the usable areas before the current one. The picture's size must already
 * be in the map, or the test against its edges is left out.
 */
#include "check/MapChecker.h"

#include <memory>
#include <string>

#include "check/AreaCoverage.h"
#include "check/AreaOutline.h"
#include "model/AsciiText.h"
#include "platform/TextCatalog.h"

namespace {

// How many coordinates a finding quotes before "...".
constexpr size_t kQuotedCoordinates = 6;

// None counts as a rect here, in line with how OutlineOf measures it.
const char* ShapeName(AreaShape shape)
{
    switch (shape) {
    case AreaShape::Circle: return "circle";
    case AreaShape::Poly: return "poly";
    case AreaShape::Default: return "default";
    case AreaShape::Rect:
    case AreaShape::None: break;
    }
    return "rect";
}

// The first coordinates as written, with "..." when there are more.
std::string FirstCoordinates(std::string_view text)
{
    text = TrimBlanks(text);
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only commas are counted, and the sixth one cuts: "1,2,3,4,5,6,7,8" becomes
        // "1,2,3,4,5,6,...". Text separated by blanks alone is quoted whole.
        if (text[i] == ',' && ++count == kQuotedCoordinates)
            return std::string(text.substr(0, i)) + ",...";
    }
    return std::string(text);
}

// Empty text is blank too, so callers need no separate test for it.
bool IsBlankText(std::string_view text)
{
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f')
            return false;
    }
    return true;
}

// Holds what all findings of one map share, so that the checks pass only the area and the
// complaint. It keeps references to the map and the list, and both must outlive it.
class AreaReporter {
public:
    AreaReporter(const MapFacts& map, size_t mapIndex, std::vector<Finding>& findings)
        : map_(map), mapIndex_(mapIndex), findings_(findings)
    {
    }

    void Report(FindingKind kind, size_t index, const AreaFacts& area, const std::string& what)
    {
        Finding finding;
        finding.kind = kind;
        finding.line = area.line;
        finding.map = map_.name;
        finding.mapIndex = mapIndex_;
        finding.area = index;
        finding.shape = ShapeName(area.shape);
        finding.coords = area.shape == AreaShape::Default ? std::string() : FirstCoordinates(area.coordsText);
        // Without coordinates the shape stands alone, giving "(default)" rather than a word with a
        // trailing blank.
        const std::string shape =
            finding.coords.empty() ? finding.shape : finding.shape + " " + finding.coords;
        finding.message = FillIn(Translated("MapChecker", "%1 area %2 (%3): %4"),
                                 {MapReference(map_), std::to_string(index), shape, what});
        findings_.push_back(std::move(finding));
    }

private:
    const MapFacts& map_;
    size_t mapIndex_;
    std::vector<Finding>& findings_;
};

// The tests are independent, so one area can give several findings: HREF="" without ALT gives both
// empty-href and missing-alt. An area with only NOHREF is not asked for ALT text, as there is no
// link to name.
void CheckLinkAndAlt(AreaReporter& reporter, size_t index, const AreaFacts& area)
{
    if (!area.shapeKnown)
        reporter.Report(FindingKind::Shape, index, area,
                        FillIn(Translated("MapChecker",
                                          "SHAPE \"%1\" is no shape browsers know; they take it for a rect"),
                               {area.shapeText}));
    if (!area.hasHref && !area.hasNoHref)
        reporter.Report(FindingKind::NoLink, index, area,
                        Translated("MapChecker", "neither HREF nor NOHREF"));
    if (area.hasHref && IsBlankText(area.href))
        reporter.Report(FindingKind::EmptyHref, index, area, Translated("MapChecker", "HREF is empty"));
    if (area.hasHref && (!area.hasAlt || IsBlankText(area.alt)))
        reporter.Report(
            FindingKind::MissingAlt, index, area,
            area.hasAlt ? Translated("MapChecker", "empty ALT text: a screen reader cannot name this link")
                        : Translated("MapChecker", "no ALT text: a screen reader cannot name this link"));
}

std::string SizeText(const PictureSize& size)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

}  // namespace

std::string MapReference(const MapFacts& map)
{
    return FillIn(Translated("MapChecker", "map \"%1\""), {map.name});
}

void CheckMapAreas(const MapFacts& map, size_t mapIndex, std::vector<Finding>& findings)
{
    AreaReporter reporter(map, mapIndex, findings);
    // Each outline sits in its own heap block because earlier points into it; outlines stored by
    // value would move when the vector grows and leave those pointers dangling.
    std::vector<std::unique_ptr<AreaOutline>> outlines;
    std::vector<const Region*> earlier;
    size_t defaultArea = 0;
    for (size_t i = 0; i < map.areas.size(); ++i) {
        const AreaFacts& area = map.areas[i];
        // An area's own number wins over its position here, so messages use the numbering of the
        // source it came from.
        const size_t index = area.number != 0 ? area.number : i + 1;
        CheckLinkAndAlt(reporter, index, area);

        auto outline = std::make_unique<AreaOutline>(OutlineOf(area));
        // A value that is no number can also leave too few of them, so only the first of the two
        // problems is reported.
        if (!outline->integers)
            reporter.Report(FindingKind::Coords, index, area,
                            FillIn(Translated("MapChecker", "coordinates \"%1\" do not parse as integers"),
                                   {area.coordsText}));
        else if (outline->status == AreaOutline::Status::TooFew)
            reporter.Report(FindingKind::Coords, index, area,
                            FillIn(Translated("MapChecker", "%1; browsers ignore it"), {outline->problem}));
        if (outline->status == AreaOutline::Status::Degenerate)
            reporter.Report(FindingKind::Degenerate, index, area, outline->problem);

        // This comes after the checks above, so areas behind a default one still get their link
        // and coordinate findings. A second default area is reported here as well, and the first
        // one stays the one named.
        if (defaultArea != 0) {
            reporter.Report(
                FindingKind::AfterDefault, index, area,
                FillIn(Translated("MapChecker",
                                  "comes after the default area %1, which takes every click first"),
                       {std::to_string(defaultArea)}));
            continue;
        }
        if (area.shape == AreaShape::Default) {
            defaultArea = index;
            continue;
        }
        // The region may be read only past this point; the other statuses leave it empty.
        if (outline->status != AreaOutline::Status::Usable)
            continue;

        const Box64& box = outline->box;
        Rect clip = outline->region->Box();
        if (map.picture) {
            const PictureSize& size = *map.picture;
            // Right and bottom are treated as exclusive edges. In a picture 100 wide, 0 to 100
            // fits, 90 to 110 is partly outside and 100 to 120 wholly.
            const bool wholly =
                box.right <= 0 || box.bottom <= 0 || box.left >= size.width || box.top >= size.height;
            const bool partly =
                box.left < 0 || box.top < 0 || box.right > size.width || box.bottom > size.height;
            if (wholly || partly)
                reporter.Report(FindingKind::Outside, index, area,
                                FillIn(wholly ? Translated("MapChecker", "wholly outside the %1 picture")
                                              : Translated("MapChecker", "partly outside the %1 picture"),
                                       {SizeText(size)}));
            // With a known picture, coverage is asked about its pixels only. The size is capped
            // before the cast so that a huge one cannot turn negative.
            clip = Rect{0, 0, static_cast<int32_t>(std::min<int64_t>(size.width, INT32_MAX)),
                        static_cast<int32_t>(std::min<int64_t>(size.height, INT32_MAX))};
        }
        // Without a picture the area's own rows are looked at, up to a height no picture reaches.
        constexpr int32_t kMaxRowsWithoutPicture = 1 << 16;
        // The subtraction is done in 64 bits because coordinates held at both 32-bit limits lie
        // further apart than int32_t can hold. A taller area gets no coverage test but still
        // counts as an earlier one below.
        if (map.picture || clip.bottom - int64_t{clip.top} <= kMaxRowsWithoutPicture) {
            if (CoveredByEarlier(*outline->region, earlier, clip))
                reporter.Report(
                    FindingKind::Unreachable, index, area,
                    Translated("MapChecker", "never clicked: the areas before it cover every pixel of it"));
        }
        // Added only after the test, or the area would count as covering itself. Moving the
        // unique_ptr afterwards leaves the outline, and so this address, in place.
        earlier.push_back(&*outline->region);
        outlines.push_back(std::move(outline));
    }
}
