/*
 * Writes changed maps back into the HTML page they came from, touching only the parts that differ.
 * PlanWriteBacks scans the page once, finds the element of each map and lets WriteBackMap work out
 * its new text from a sorted list of small edits. WriteBackMaps joins these texts with the page
 * between them, then handles the maps that could not be planned one at a time, with a fresh scan
 * for each. AdoptWrittenSource brings a map in line with what was written, so it belongs after the
 * text has been accepted. Offsets are valid only for the exact page text that was scanned.
 */
#include "model/MapWriteBack.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "model/AreaTagParser.h"
#include "model/FileNameOf.h"
#include "model/HtmlMapWriter.h"
#include "model/ImageMap.h"

namespace {

// Replaces the page's bytes from begin up to, but not including, end with text. Equal offsets make
// it an insertion, and an empty text makes it a deletion.
struct Edit {
    size_t begin = 0;
    size_t end = 0;
    std::string text;
};

std::string_view Slice(std::string_view text, ByteSpan span)
{
    return text.substr(span.begin, span.Size());
}

bool IsLineSpace(char c)
{
    // Line ends are left out on purpose, so that a scan over blanks stops at the end of its line.
    return c == ' ' || c == '\t' || c == '\f';
}

size_t LineStart(std::string_view page, size_t at)
{
    while (at > 0 && page[at - 1] != '\n' && page[at - 1] != '\r')
        --at;
    return at;
}

// The blanks in front of at when nothing else stands between it and the start of its line; empty
// otherwise.
std::string_view IndentationOf(std::string_view page, size_t at)
{
    const size_t start = LineStart(page, at);
    for (size_t i = start; i < at; ++i) {
        if (!IsLineSpace(page[i]))
            return {};
    }
    return page.substr(start, at - start);
}

// The line end of the line holding at (the page's first one when that line has none): new lines
// end as their neighbours do.
std::string_view LineEndNear(std::string_view page, size_t at)
{
    size_t end = page.find_first_of("\r\n", at);
    if (end == std::string_view::npos)
        end = page.find_first_of("\r\n");
    if (end == std::string_view::npos)
        return "\n";
    if (page[end] == '\r')
        return end + 1 < page.size() && page[end + 1] == '\n' ? "\r\n" : "\r";
    return "\n";
}

// A deleted tag takes its line with it when the line held nothing else.
Edit DeletionOf(std::string_view page, ByteSpan tag)
{
    const size_t start = LineStart(page, tag.begin);
    // IndentationOf answers empty when something else precedes the tag, so the sizes agree only if
    // there are nothing but blanks before it, or nothing at all. For a tag at 5 to 11 on a line
    // starting at 3 with two blanks, 2 equals 5 - 3; with a line feed at 11, bytes 3 to 12 go.
    bool alone = IndentationOf(page, tag.begin).size() == tag.begin - start;
    size_t end = tag.end;
    while (end < page.size() && IsLineSpace(page[end]))
        ++end;
    if (alone && end < page.size() && (page[end] == '\n' || page[end] == '\r')) {
        end += page[end] == '\r' && end + 1 < page.size() && page[end + 1] == '\n' ? 2 : 1;
        return {start, end, {}};
    }
    // On a last line without a line end, the line's content goes and the previous line's end
    // stays. If the tag's line is also the page's first, only the tag itself is deleted.
    if (alone && end == page.size() && start > 0)
        return {start, end, {}};
    return {tag.begin, tag.end, {}};
}

std::string LineEndsLike(std::string_view text, std::string_view lineEnd)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The CR of a CR LF is dropped here and the LF after it becomes lineEnd, so the pair
        // yields one line end. A lone CR is copied as it is.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n')
            out += lineEnd;
        else
            out += text[i];
    }
    return out;
}

// Whether the page already shows the map's picture under the map's name.
bool PageShowsHeader(const PageMaps& scan, const ImageMap& map)
{
    const MapPicture* picture = scan.PictureOf(map.name);
    return picture != nullptr && picture->mapName == map.name &&
           picture->src == map.imageLocation + FileNameOf(map.imageFile, true);
}

// The start tag with the map's name in it, when it was renamed.
std::optional<Edit> RenameOf(std::string_view page, const MapElement& element, const ImageMap& map)
{
    // The names are compared exactly, so a change of case alone is written too.
    if (map.name == element.name)
        return std::nullopt;
    const ByteSpan value = element.nameValue;
    // The value's span excludes its quotes, so the opening one is the byte just before it. The
    // comparison with the tag's start keeps that look back inside the tag.
    const bool quoted = value.begin > element.startTag.begin &&
                        (page[value.begin - 1] == '"' || page[value.begin - 1] == '\'');
    const char quote = quoted ? page[value.begin - 1] : '"';
    std::string name;
    // Only the quote character that encloses the value is escaped; the other kind can stand in it
    // unchanged.
    for (char c : map.name) {
        if (c == '"' && quote == '"')
            name += "&quot;";
        else if (c == '\'' && quote == '\'')
            name += "&#39;";
        else
            name += c;
    }
    // With no name to replace, the attribute is inserted 4 bytes into the start tag, just behind
    // the opening bracket and the word MAP.
    if (value.Size() == 0 && element.name.empty())
        return Edit{element.startTag.begin + 4, element.startTag.begin + 4, " NAME=\"" + name + "\""};
    // An unquoted value gains double quotes, since the new name may hold blanks that would
    // otherwise end it.
    if (!quoted)
        return Edit{value.begin, value.end, "\"" + name + "\""};
    return Edit{value.begin, value.end, name};
}

std::optional<std::string> AreaTagFor(const MapArea& area, const PageSpelling& spelling, HtmlStyle chosen)
{
    std::optional<std::string> tag = FormatAreaTag(area, PageStyle(spelling, chosen));
    constexpr std::string_view spaced = " />";
    // The writer's XHTML tags can end in a blank, a slash and a bracket; the blank is dropped when
    // the page writes its own area tags without it.
    if (tag && spelling.xhtml && spelling.tightAreaClose && tag->ends_with(spaced))
        tag->replace(tag->size() - spaced.size(), spaced.size(), "/>");
    return tag;
}

}  // namespace

HtmlStyle PageStyle(const PageSpelling& spelling, HtmlStyle chosen)
{
    return spelling.xhtml ? HtmlStyle::Xhtml : chosen;
}

const MapElement* ElementOfMap(const PageMaps& scan, const ImageMap& map)
{
    // Null means that the map has no place in this page: it was not read from one, or no element
    // has its name at that ordinal.
    return map.source.fromPage ? scan.Find(map.NameInPage(), map.source.ordinal) : nullptr;
}

MapWriteBack WriteBackMap(std::string_view page, const PageMaps& scan, const MapElement& element,
                          const ImageMap& map, HtmlStyle style)
{
    MapWriteBack result;
    result.replaced = element.span;
    std::vector<Edit> edits;
    if (std::optional<Edit> rename = RenameOf(page, element, map))
        edits.push_back(std::move(*rename));

    // The element's tags that are the map's, by their text, each one claimed at most once and in
    // order, so that an area copied or moved in the list is written as a new one.
    const size_t tagCount = std::min(element.areas.size(), map.source.areasRead);
    // Equal tags share one entry, whose positions ascend because they are added in page order. The
    // keys are views into page.
    std::unordered_map<std::string_view, std::vector<size_t>> tagsByText;
    for (size_t j = 0; j < tagCount; ++j)
        tagsByText[Slice(page, element.areas[j])].push_back(j);
    std::unordered_map<std::string_view, size_t> nextOfText;
    std::vector<bool> claimed(tagCount, false);
    size_t cursor = 0;

    std::vector<const MapArea*> areas;
    for (const MapArea& area : map.Areas())
        areas.push_back(&area);
    std::vector<std::optional<size_t>> tagOf(areas.size());
    for (size_t i = 0; i < areas.size(); ++i) {
        // An area without a source tag, or with one the element does not hold, gets no entry in
        // tagOf and is treated as new.
        const auto found = tagsByText.find(areas[i]->source.tag);
        if (areas[i]->source.tag.empty() || found == tagsByText.end())
            continue;
        size_t& next = nextOfText[found->first];
        // Tags in front of cursor are passed over for good, so claimed tags always follow list
        // order. With tags A B C on the page and the list C A B, C claims position 2 and cursor
        // becomes 3; A and B find nothing left, are written anew behind C, and their old tags are
        // deleted.
        while (next < found->second.size() && found->second[next] < cursor)
            ++next;
        if (next == found->second.size())
            continue;
        const size_t j = found->second[next++];
        claimed[j] = true;
        tagOf[i] = j;
        cursor = j + 1;
    }

    // What each area writes: its source tag as it stands, or the writer's tag (none for an area the
    // writer leaves out).
    result.areaTags.resize(areas.size());
    std::vector<bool> kept(areas.size(), false);
    for (size_t i = 0; i < areas.size(); ++i) {
        // The source text is reused only when the area both claimed a tag and still matches it,
        // which keeps the page's own spelling of untouched areas.
        if (tagOf[i] && AreaMatchesSource(*areas[i])) {
            result.areaTags[i] = areas[i]->source.tag;
            kept[i] = true;
        } else if (std::optional<std::string> written = AreaTagFor(*areas[i], scan.spelling, style)) {
            // When the writer gives no tag, the entry stays empty. The steps below read that as
            // nothing to write, and delete the tag if the area had claimed one.
            result.areaTags[i] = std::move(*written);
        }
    }
    const auto keepsTag = [&](size_t i) { return tagOf[i] && !result.areaTags[i].empty(); };

    // Where a new area goes: after the nearest area before it that keeps a tag, else before the
    // nearest one after it, else before the end tag.
    std::optional<size_t> previousTag;
    for (size_t i = 0; i < areas.size(); ++i) {
        const std::string& written = result.areaTags[i];
        if (tagOf[i]) {
            const ByteSpan tag = element.areas[*tagOf[i]];
            if (written.empty()) {
                edits.push_back(DeletionOf(page, tag));
                // previousTag is left alone here, so that a later new area is not anchored to a
                // tag that is being deleted.
                continue;
            }
            if (!kept[i])
                edits.push_back({tag.begin, tag.end, written});
            previousTag = *tagOf[i];
            continue;
        }
        if (written.empty())
            continue;
        if (previousTag) {
            const ByteSpan before = element.areas[*previousTag];
            // The new tag gets a line of its own with the indentation of the tag before it.
            // Several new areas in a row share this offset and rely on the stable sort to stay in
            // list order.
            edits.push_back({before.end, before.end,
                             std::string(LineEndNear(page, before.end)) +
                                 std::string(IndentationOf(page, before.begin)) + written});
            continue;
        }
        std::optional<size_t> nextTag;
        // This search is reached only while no earlier area has kept a tag.
        for (size_t k = i + 1; k < areas.size() && !nextTag; ++k) {
            if (keepsTag(k))
                nextTag = tagOf[k];
        }
        const ByteSpan after = nextTag ? element.areas[*nextTag] : element.endTag;
        const std::string_view lineEnd = LineEndNear(page, after.begin);
        // Without an end tag to go in front of, the new tag goes to the end of the page, preceded
        // by a line end if the page lacks one there.
        if (!nextTag && !element.closed) {
            const bool ended = page.empty() || page.back() == '\n' || page.back() == '\r';
            edits.push_back({page.size(), page.size(),
                             (ended ? "" : std::string(lineEnd)) + written + std::string(lineEnd)});
            continue;
        }
        const std::string_view indentation = IndentationOf(page, after.begin);
        const size_t lineStart = after.begin - indentation.size();
        // The two are equal when only blanks precede the following tag, and the new line then goes
        // in above it with the same indentation. Otherwise the line is split: with the start and
        // end tags side by side, the new tag lands between them on its own line.
        if (lineStart == LineStart(page, after.begin))
            edits.push_back(
                {lineStart, lineStart, std::string(indentation) + written + std::string(lineEnd)});
        else
            edits.push_back(
                {after.begin, after.begin, std::string(lineEnd) + written + std::string(lineEnd)});
    }
    // A tag nobody claimed belonged to an area that was removed, moved or altered in its source.
    // Tags from tagCount on were not read into the map and are left in the page.
    for (size_t j = 0; j < tagCount; ++j) {
        if (!claimed[j])
            edits.push_back(DeletionOf(page, element.areas[j]));
    }

    // The edits were collected in list order with the deletions last, so they must be put into
    // page order before the single pass below. Stability keeps insertions at one offset in the
    // order they were added.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    size_t from = element.span.begin;
    for (const Edit& edit : edits) {
        // Edits may overlap. With from at 20 and an edit from 18 to 25, begin becomes 20, nothing
        // is copied twice and from moves on to 25. Without the maximum the unsigned length would
        // wrap round and copy the rest of the page.
        const size_t begin = std::max(edit.begin, from);
        result.text += page.substr(from, begin - from);
        result.text += edit.text;
        from = std::max(from, edit.end);
    }
    // A tag's line deleted at the very end of an unclosed element may reach past it: never.
    if (from < element.span.end)
        result.text += page.substr(from, element.span.end - from);

    if (map.headerChanges > 0 && !PageShowsHeader(scan, map)) {
        std::string header;
        WriteImgHeader(map, header, PageStyle(scan.spelling, style));
        // The header becomes part of the element's replacement text, ahead of its start tag, with
        // its line ends turned into those used on the page around it.
        result.text = LineEndsLike(header, LineEndNear(page, element.span.begin)) + result.text;
    }

    // The element's place among those of the map's name: its own, unless the map was renamed.
    const std::string folded = FoldedName(map.name);
    result.ordinal = element.ordinal;
    // A new name means counting afresh among the elements that bear it. If the page holds a, b and
    // this element, now renamed to b, one b precedes it and its ordinal is 1. The loop stops by
    // address, so element must be an entry of scan.maps and not a copy.
    if (folded != FoldedName(element.name)) {
        result.ordinal = 0;
        for (const MapElement& other : scan.maps) {
            if (&other == &element)
                break;
            if (FoldedName(other.name) == folded)
                ++result.ordinal;
        }
    }
    return result;
}

void AdoptWrittenSource(ImageMap& map, const MapWriteBack& written)
{
    map.SetAreaSourceTags(written.areaTags);
    map.blockName = map.name;
    map.source.fromPage = true;
    map.source.ordinal = written.ordinal;
    // Only areas that were written have a tag in the page, so empty entries do not count: three
    // areas, one of them left out, give 2. The next write-back uses this number to limit which
    // tags it may claim or delete.
    map.source.areasRead = 0;
    for (const std::string& tag : written.areaTags)
        map.source.areasRead += tag.empty() ? 0 : 1;
    // With the count back at zero, the next write-back adds no picture header unless the header
    // has changed again.
    map.headerChanges = 0;
    map.changedSinceWritten = false;
}

std::vector<MapEdit> PlanWriteBacks(std::string_view page, const std::vector<ImageMap*>& maps,
                                    HtmlStyle style, std::vector<ImageMap*>& later)
{
    // One scan serves all the maps, because the page stays as it is while the edits are planned.
    const PageMaps scan = ScanPageMaps(page);
    std::vector<MapEdit> changed;
    for (ImageMap* map : maps) {
        const MapElement* element = ElementOfMap(scan, *map);
        if (element == nullptr) {
            later.push_back(map);
            continue;
        }
        MapWriteBack written = WriteBackMap(page, scan, *element, *map, style);
        if (written.Changes(page))
            changed.push_back({map, std::move(written)});
        else
            AdoptWrittenSource(*map, written);
    }
    // Running from the page's end to its start, the edits can be applied one by one without
    // shifting the offsets of those still to come.
    std::sort(changed.begin(), changed.end(), [](const MapEdit& a, const MapEdit& b) {
        return a.written.replaced.begin > b.written.replaced.begin;
    });
    std::vector<MapEdit> planned;
    size_t limit = page.size();
    for (MapEdit& edit : changed) {
        // limit is where the last accepted edit begins. After one at 100 to 200, another at 50 to
        // 120 reaches past 100 and is put off, since both were worked out from the same old text.
        if (edit.written.replaced.end > limit) {
            later.push_back(edit.map);
            continue;
        }
        limit = edit.written.replaced.begin;
        planned.push_back(std::move(edit));
    }
    return planned;
}

std::string WriteBackMaps(std::string_view page, const std::vector<ImageMap*>& maps, HtmlStyle style)
{
    // The planned edits run from the page's end to its start: the new page is put together from the
    // start, each piece copied once.
    std::vector<ImageMap*> later;
    const std::vector<MapEdit> planned = PlanWriteBacks(page, maps, style, later);
    std::string text;
    text.reserve(page.size());
    size_t from = 0;
    // Walking the list backwards gives ascending offsets, and the planned edits do not overlap, so
    // each gap length is zero or more.
    for (auto edit = planned.rbegin(); edit != planned.rend(); ++edit) {
        text.append(page.substr(from, edit->written.replaced.begin - from));
        text += edit->written.text;
        from = edit->written.replaced.end;
        AdoptWrittenSource(*edit->map, edit->written);
    }
    text.append(page.substr(from));
    for (ImageMap* map : later) {
        // Every replacement shifts what follows it, so the offsets of an earlier scan cannot be
        // used again. A map that still has no element is passed over and keeps its source data and
        // changed flag.
        const PageMaps scan = ScanPageMaps(text);
        if (const MapElement* element = ElementOfMap(scan, *map)) {
            const MapWriteBack written = WriteBackMap(text, scan, *element, *map, style);
            // The scan describes the text before this replacement and must not be consulted after
            // it.
            text.replace(written.replaced.begin, written.replaced.Size(), written.text);
            AdoptWrittenSource(*map, written);
        }
    }
    return text;
}
