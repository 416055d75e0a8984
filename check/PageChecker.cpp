/*
 * Checks a whole page in three passes whose order matters. The first indexes the maps by
 * lower-cased name and reports repeated names. The second resolves each IMG to its map, marks that
 * map as used and stores the picture's size in it. The third reports unused maps and checks the
 * areas, which needs the sizes from the second. At the end all findings are sorted by page line.
 */
#include "check/PageChecker.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "check/MapChecker.h"
#include "check/PageFactsReader.h"
#include "model/AsciiText.h"
#include "model/TextEncoding.h"
#include "platform/TextCatalog.h"

namespace {

// Bytes outside A to Z stay as they are, so names with accented letters match only in the same
// case. Names stored and names looked up must both pass through here.
std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// The map name a USEMAP value asks for: after its '#', matched in any letter case.
std::string UsedName(std::string_view usemap)
{
    usemap = TrimBlanks(usemap);
    // A missing '#' is accepted, so the map is still found and CheckPage can report just that
    // mistake. " #Nav " and "nav" both give "nav".
    if (!usemap.empty() && usemap.front() == '#')
        usemap.remove_prefix(1);
    return LowerAscii(usemap);
}

bool HasScheme(std::string_view src)
{
    // An address starting with two slashes takes the page's scheme, so it is no local path either.
    if (src.starts_with("//"))
        return true;
    const size_t colon = src.find(':');
    if (colon == std::string_view::npos || colon < 2)  // "C:" would be a drive, not a scheme
        return false;
    // Anything else before the colon, such as the slash in "img/a:b.gif", makes it part of a path.
    for (size_t i = 0; i < colon; ++i) {
        const char c = src[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
              c == '-' || c == '.'))
            return false;
    }
    return true;
}

// For findings about a map or an IMG as a whole: area stays 0, and shape and coords stay empty.
Finding PageFinding(FindingKind kind, size_t line, std::string map, size_t mapIndex, std::string message)
{
    Finding finding;
    finding.kind = kind;
    finding.line = line;
    finding.map = std::move(map);
    finding.mapIndex = mapIndex;
    finding.message = std::move(message);
    return finding;
}

// A WIDTH or HEIGHT value as a number of pixels; none for a percentage or anything else.
std::optional<int64_t> PixelValue(const std::string& text)
{
    const std::string_view value = TrimBlanks(text);
    // Nine digits reach at most 999999999, so the sum below cannot overflow.
    if (value.empty() || value.size() > 9)
        return std::nullopt;
    int64_t number = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

void CheckImgSize(const ImgFacts& img, const std::string& mapName, size_t mapIndex, const PictureSize& size,
                  std::vector<Finding>& findings)
{
    // A missing attribute is no difference, but one that is not a plain pixel count is. For a
    // picture 200 wide, WIDTH="200" passes while "50%" and "100" are reported.
    const auto differs = [](const std::optional<std::string>& text, int64_t actual) {
        if (!text)
            return false;
        const std::optional<int64_t> value = PixelValue(*text);
        return !value || *value != actual;
    };
    // Both attributes share one finding, and a missing one shows as empty quotes in its message.
    if (!differs(img.width, size.width) && !differs(img.height, size.height))
        return;
    findings.push_back(PageFinding(
        FindingKind::ImgSize, img.line, mapName, mapIndex,
        FillIn(Translated("PageChecker",
                          "IMG of map \"%1\" has WIDTH=\"%2\" HEIGHT=\"%3\" but its picture is %4x%5: "
                          "the browser scales the picture and the areas will be off"),
               {mapName, img.width.value_or(""), img.height.value_or(""), std::to_string(size.width),
                std::to_string(size.height)})));
}

}  // namespace

// Relative paths start at the page's folder: "img/a.gif" in "site/page.htm" gives
// "site/img/a.gif". Without a page path the value is returned unjoined. None means there is no
// local file to look for, and CheckPage then skips the picture without a finding.
std::optional<std::string> PictureFileOf(const std::string& pagePath, const std::string& src)
{
    const std::string_view value = TrimBlanks(src);
    if (value.empty() || HasScheme(value))
        return std::nullopt;
    const std::filesystem::path picture{std::string(value)};
    if (picture.is_absolute() || pagePath.empty())
        return picture.string();
    return (std::filesystem::path(pagePath).parent_path() / picture).string();
}

// Writes the picture sizes it learns into page, which is why page is not const. With pictures null
// no file is looked up, and the checks that need a size rely on one already in the map.
std::vector<Finding> CheckPage(PageFacts& page, PictureSizer* pictures)
{
    std::vector<Finding> findings;

    // Maps by name in any letter case; the first of a name is the one browsers use.
    std::unordered_map<std::string, size_t> firstOfName;
    std::vector<bool> used(page.maps.size(), false);
    for (size_t m = 0; m < page.maps.size(); ++m) {
        const MapFacts& map = page.maps[m];
        // Emplace leaves an existing entry alone, so the index of the first map with this name is
        // kept and first leads to it.
        const auto [first, isNew] = firstOfName.emplace(LowerAscii(map.name), m);
        if (!isNew)
            findings.push_back(PageFinding(
                FindingKind::DuplicateMap, map.line, map.name, m + 1,
                FillIn(
                    Translated(
                        "PageChecker",
                        "a second map named \"%1\" (the first is on line %2): browsers use only the first"),
                    {map.name, std::to_string(page.maps[first->second].line)})));
    }

    for (const ImgFacts& img : page.imgs) {
        const auto found = firstOfName.find(UsedName(img.usemap));
        if (found == firstOfName.end()) {
            std::string message =
                FillIn(Translated("PageChecker", "USEMAP \"%1\" names no map of this page"), {img.usemap});
            // No map is involved, so the finding carries an empty name and index 0.
            findings.push_back(PageFinding(FindingKind::UnknownUsemap, img.line, "", 0, message));
            continue;
        }
        const size_t m = found->second;
        MapFacts& map = page.maps[m];
        // The map is still treated as used, so the missing '#' does not also bring an unused-map
        // finding.
        if (!TrimBlanks(img.usemap).starts_with("#"))
            findings.push_back(PageFinding(
                FindingKind::UnknownUsemap, img.line, map.name, m + 1,
                FillIn(Translated("PageChecker", "USEMAP \"%1\" lacks its \"#\": browsers use no map"),
                       {img.usemap})));
        if (!img.hasAlt || TrimBlanks(img.alt).empty())
            findings.push_back(PageFinding(
                FindingKind::ImgMissingAlt, img.line, map.name, m + 1,
                FillIn(img.hasAlt ? Translated("PageChecker", "IMG using map \"%1\" has an empty ALT text")
                                  : Translated("PageChecker", "IMG using map \"%1\" has no ALT text"),
                       {map.name})));
        // Must be read before the flag is set. Only the first IMG of a map supplies the size its
        // areas are measured against; IMGs after it never replace that size.
        const bool firstUse = !used[m];
        used[m] = true;
        if (pictures == nullptr)
            continue;
        const std::optional<std::string> file = PictureFileOf(page.path, img.src);
        if (!file)
            continue;
        std::string reason;
        const std::optional<PictureSize> size = pictures->SizeOf(*file, reason);
        if (!size) {
            findings.push_back(
                PageFinding(FindingKind::Picture, img.line, map.name, m + 1,
                            FillIn(Translated("PageChecker", "picture \"%1\" of map \"%2\" %3"),
                                   {img.src, map.name, reason})));
            continue;
        }
        if (firstUse)
            map.picture = size;
        // Each IMG is compared with its own picture, also when another IMG has set the size for
        // the areas.
        CheckImgSize(img, map.name, m + 1, *size, findings);
    }

    for (size_t m = 0; m < page.maps.size(); ++m) {
        const MapFacts& map = page.maps[m];
        // Look-ups lead only to the first map of a name, so a duplicate is never marked as used;
        // it already has its own finding and gets no second one here. Its areas are checked all
        // the same.
        const bool duplicate = firstOfName[LowerAscii(map.name)] != m;
        if (!used[m] && !duplicate)
            findings.push_back(
                PageFinding(FindingKind::UnusedMap, map.line, map.name, m + 1,
                            FillIn(Translated("PageChecker", "%1 is used by no IMG"), {MapReference(map)})));
        CheckMapAreas(map, m + 1, findings);
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return findings;
}

std::vector<Finding> CheckPageBytes(std::string_view bytes, const std::string& path, PictureSizer* pictures)
{
    // Declared outside the block because bytes may point into it until the page has been read.
    // Valid UTF-8 is read in place, without a copy.
    std::string decoded;
    if (!IsValidUtf8(bytes)) {
        decoded = DecodeFileText(bytes);
        bytes = decoded;
    }
    PageFacts facts = ReadPageFacts(bytes, path);
    return CheckPage(facts, pictures);
}
