#include "model/HtmlMapReader.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/AppSettings.h"
#include "model/AreaTagParser.h"
#include "model/AsciiText.h"
#include "model/FileReading.h"
#include "model/FileNameOf.h"
#include "model/HtmlMapWriter.h"
#include "model/ImageMap.h"
#include "model/ImgTagParser.h"
#include "model/TextEncoding.h"
#include "model/TextLines.h"

namespace {

// Room per line of the two scans; longer lines are read in pieces of this many characters.
constexpr size_t kImgLineRoom = 1022;
constexpr size_t kBlockLineRoom = 1499;

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool ContainsEither(std::string_view text, std::string_view upper, std::string_view lower)
{
    return Contains(text, upper) || Contains(text, lower);
}

// A block start: "<MAP" in any letter case, after any spaces and tabs that indent it.
bool StartsMapTag(std::string_view line)
{
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    return StartsWithIgnoringCase(line, "<MAP");
}

// The comment line the writer puts after each MAP start tag. It names the map, so with a name such as
// "mainarea" it holds "area"; taken for an area line it would add an area that is never drawn and,
// when the name also holds "shape=rect", one that is written back as a new AREA tag every time the
// page is read and written.
bool IsMapStartComment(std::string_view line)
{
    while (!line.empty() && (IsBlank(line.back()) || line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    line = TrimBlanks(line);
    return line.size() >= kMapStartCommentOpening.size() + kMapStartCommentClosing.size() &&
           line.starts_with(kMapStartCommentOpening) && line.ends_with(kMapStartCommentClosing);
}

// The block scan's view of the file, made once per read: the pieces of the block scan and which of
// them can start a block, end one or hold an area. A page with many maps is then read in time
// proportional to maps times block starts, not maps times lines.
class BlockIndex {
public:
    explicit BlockIndex(std::string_view text)
    {
        LineReader reader(text);
        std::string_view piece;
        while (reader.Next(kBlockLineRoom, piece)) {
            const size_t index = pieces_.size();
            pieces_.push_back(piece);
            if (StartsMapTag(piece))
                starts_.push_back(index);
            if (ContainsEither(piece, "/MAP", "/map"))
                ends_.push_back(index);
            if (ContainsEither(piece, "AREA", "area") && !IsMapStartComment(piece))
                areas_.push_back(index);
        }
    }

    // The AREA lines of every block of the map called name, in file order.
    const std::vector<size_t>& AreaLinesOf(const std::string& name)
    {
        auto cached = cache_.find(name);
        if (cached != cache_.end())
            return cached->second;
        std::vector<size_t> lines;
        size_t from = 0;
        auto start = starts_.begin();
        while (true) {
            start = std::find_if(std::lower_bound(start, starts_.end(), from), starts_.end(),
                                 [&](size_t index) { return Contains(pieces_[index], name); });
            if (start == starts_.end())
                break;
            const size_t inside = *start + 1;
            const auto end = std::lower_bound(ends_.begin(), ends_.end(), inside);
            const size_t endLine = end == ends_.end() ? pieces_.size() : *end;
            std::copy(std::lower_bound(areas_.begin(), areas_.end(), inside),
                      std::lower_bound(areas_.begin(), areas_.end(), endLine), std::back_inserter(lines));
            if (endLine >= pieces_.size())
                break;
            from = endLine + 1;
        }
        return cache_.emplace(name, std::move(lines)).first->second;
    }

    std::string_view Piece(size_t index) const { return pieces_[index]; }

private:
    std::vector<std::string_view> pieces_;
    std::vector<size_t> starts_;
    std::vector<size_t> ends_;
    std::vector<size_t> areas_;
    std::unordered_map<std::string, std::vector<size_t>> cache_;
};

// Runs the search for the next map over and over from the start of the text, handing each map
// found to found.
void ScanMaps(std::string_view bytes, const std::string& path,
              const std::function<void(std::unique_ptr<ImageMap>)>& found)
{
    const std::string text = NormalizeLineEnds(DecodeFileText(bytes));
    BlockIndex blocks(text);
    LineReader imgLines(text);
    size_t areasMade = 0;
    size_t mapsMade = 0;
    std::string_view line;
    while (mapsMade < kMaxMapsPerRead && areasMade < kMaxAreasPerRead) {
        bool isImgLine = false;
        while (!isImgLine && imgLines.Next(kImgLineRoom, line))
            isImgLine = ContainsEither(line, "USEMAP", "usemap");
        if (!isImgLine)
            return;
        std::unique_ptr<ImageMap> map = ImageMap::CreateForReader(path);
        ParseImgLine(*map, line);
        map->blockName = map->name;
        for (size_t index : blocks.AreaLinesOf(map->name)) {
            if (areasMade == kMaxAreasPerRead)
                break;
            auto area = std::make_unique<MapArea>();
            area->AttachSettings(&appSettings);
            ParseAreaTag(*area, blocks.Piece(index));
            map->AppendArea(std::move(area));
            ++areasMade;
        }
        ++mapsMade;
        found(std::move(map));
    }
}

// Every map read keeps the page's path as its htmlFile; a path too long for that field is
// refused like an unreadable page, since a cut path would name another file.
bool ReadFile(const std::string& path, std::string& bytes)
{
    if (!ImageMap::HtmlFileFits(path))
        return false;
    std::string error;
    return ReadWholeFile(path, bytes, error);
}

}  // namespace

std::string MapWindowTitle(std::string_view mapName, std::string_view htmlFile)
{
    std::string title(mapName);
    title += " - ";
    title += FileNameOf(htmlFile, true);
    return title;
}

void OpenMapsFromHtmlBytes(std::string_view bytes, const std::string& path, const MapWindowCreator& createWindow)
{
    ScanMaps(bytes, path, [&](std::unique_ptr<ImageMap> map) { createWindow(std::move(map)); });
}

void ReloadMapsFromHtmlBytes(std::string_view bytes, const std::string& path, const MapWindowCreator& createWindow,
                             const MapWindowLookup& isWindowOpen)
{
    std::vector<std::unique_ptr<ImageMap>> collected;
    ScanMaps(bytes, path, [&](std::unique_ptr<ImageMap> map) { collected.push_back(std::move(map)); });
    for (std::unique_ptr<ImageMap>& map : collected) {
        const std::string title = MapWindowTitle(map->name, path);
        if (isWindowOpen(title) || isWindowOpen(title + "*"))
            ImageMap::DiscardTemporary(std::move(map));
        else
            createWindow(std::move(map));
    }
}

bool OpenMapsFromHtmlFile(const std::string& path, const MapWindowCreator& createWindow)
{
    std::string bytes;
    if (!ReadFile(path, bytes))
        return false;
    OpenMapsFromHtmlBytes(bytes, path, createWindow);
    return true;
}

bool ReloadMapsFromHtmlFile(const std::string& path, const MapWindowCreator& createWindow,
                            const MapWindowLookup& isWindowOpen)
{
    std::string bytes;
    if (!ReadFile(path, bytes))
        return false;
    ReloadMapsFromHtmlBytes(bytes, path, createWindow, isWindowOpen);
    return true;
}
