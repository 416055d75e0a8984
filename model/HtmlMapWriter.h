#pragma once
// Writes a map as HTML: the IMG header (a comment and an IMG tag naming the map), the MAP block
// (start tag, comment, one AREA tag per line, closing comment, end tag) and a new page around them.
// The text is built in memory with CR LF line ends, byte for byte what a file of it would hold.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/HtmlStyle.h"

struct ImageMap;
struct MapArea;
class PageLoader;
class TextClipboard;

inline constexpr std::string_view kHtmlLineEnd = "\r\n";

// The comment line that follows every MAP start tag: the opening, the map's name, the closing. The
// reader knows it too, so that a name holding "area" does not turn it into an area.
inline constexpr std::string_view kMapStartCommentOpening = "<!-- Image Map (Created by Zone Wright) ";
inline constexpr std::string_view kMapStartCommentClosing = " starts... -->";

// The AREA tag of area in style, without a line end, or none when no line is written for it (a
// Default area without a URL, an area without a shape). A Circle's radius is worked out from bounds
// every time, so a circle changed in the editor is written at its current size.
std::optional<std::string> FormatAreaTag(const MapArea& area, HtmlStyle style = HtmlStyle::Classic);

// The numbers of the area's COORDS value as every style writes them: a Rect's corners as stored, a
// Circle's centre and radius (the radius worked out from bounds, as FormatAreaTag does), a Poly's points;
// none for a Default area or an area without a shape.
std::vector<int32_t> WrittenCoordinates(const MapArea& area);

// Appends the IMG header lines to out. In the modern styles the IMG carries the picture's width and height
// once a picture is loaded (imageBounds not empty), and an empty alt the user is meant to fill in.
void WriteImgHeader(const ImageMap& map, std::string& out, HtmlStyle style = HtmlStyle::Classic);

// Appends the MAP block to out.
void WriteMapBlock(const ImageMap& map, std::string& out, HtmlStyle style = HtmlStyle::Classic);

// The text CopyMapToClipboard hands over: the header when withHeader or headerChanges asks for it,
// then the block, without the line end after "</MAP>".
std::string MapClipboardText(const ImageMap& map, bool withHeader, HtmlStyle style = HtmlStyle::Classic);

// Puts MapClipboardText on the clipboard. When the clipboard takes it, headerChanges becomes 0, the
// map counts as written and the answer is true; when it refuses, headerChanges is kept so the next copy still
// carries the header.
bool CopyMapToClipboard(ImageMap& map, bool withHeader, TextClipboard& clipboard,
                        HtmlStyle style = HtmlStyle::Classic);

// A whole new page holding the map, as loaded by BuildNewPage.
// The modern styles build a page with a doctype, a head and a character set.
std::string NewPageText(const ImageMap& map, HtmlStyle style = HtmlStyle::Classic);

// Loads NewPageText into a text window through loader; headerChanges becomes 1, so the next copy
// to the clipboard carries the IMG header again, and the map counts as written.
void BuildNewPage(ImageMap& map, PageLoader& loader, HtmlStyle style = HtmlStyle::Classic);
