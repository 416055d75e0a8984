#pragma once
// Writes a map as HTML: the IMG header (a comment and an IMG tag naming the map), the MAP block
// (start tag, comment, one AREA tag per line, closing comment, end tag) and a new page around them.
// The text is built in memory with CR LF line ends, byte for byte what a file of it would hold.

#include <optional>
#include <string>
#include <string_view>

struct ImageMap;
struct MapArea;
class PageLoader;
class TextClipboard;

inline constexpr std::string_view kHtmlLineEnd = "\r\n";

// The comment line that follows every MAP start tag: the opening, the map's name, the closing. The
// reader knows it too, so that a name holding "area" does not turn it into an area.
inline constexpr std::string_view kMapStartCommentOpening = "<!-- Image Map (Created by Zone Wright) ";
inline constexpr std::string_view kMapStartCommentClosing = " starts... -->";

// The AREA tag of area without a line end, or none when no line is written for it (a Default area
// without a URL, an area without a shape). A Circle's radius is recomputed from bounds and stored
// in the area every time, so a circle changed in the editor is written at its current size.
std::optional<std::string> FormatAreaTag(MapArea& area);

// Appends the IMG header lines to out.
void WriteImgHeader(const ImageMap& map, std::string& out);

// Appends the MAP block to out (recomputing circle radii, as FormatAreaTag does).
void WriteMapBlock(ImageMap& map, std::string& out);

// The text CopyMapToClipboard hands over: the header when withHeader or headerChanges asks for it,
// then the block, without the line end after "</MAP>". Changes nothing but circle radii.
std::string MapClipboardText(ImageMap& map, bool withHeader);

// Puts MapClipboardText on the clipboard. When the clipboard takes it, headerChanges becomes 0 and
// the answer is true; when it refuses, headerChanges is kept so the next copy still carries the
// header.
bool CopyMapToClipboard(ImageMap& map, bool withHeader, TextClipboard& clipboard);

// A whole new page holding the map, as loaded by BuildNewPage.
std::string NewPageText(ImageMap& map);

// Loads NewPageText into a text window through loader; headerChanges becomes 1, so the next copy
// to the clipboard carries the IMG header again.
void BuildNewPage(ImageMap& map, PageLoader& loader);
