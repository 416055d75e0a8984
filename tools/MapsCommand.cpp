// "maps FILE": every map of an HTML file, read as "Open Html File" reads it, printed in file order
// as the clipboard would get it with its IMG header, each followed by a line end, with one empty
// line between two maps. "maps --json FILE": the same maps as JSON, every value as the page wrote it.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/AreaTagParser.h"
#include "model/HtmlMapReader.h"
#include "model/HtmlMapWriter.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"
#include "tools/PageFile.h"
#include "tools/ToolCommand.h"

namespace {

// Appends text as a quoted JSON string. Quotes, backslashes and control characters are escaped;
// bytes from 0x80 up are copied as they are, so the output keeps the page's own encoding.
void AppendJsonString(std::string_view text, std::string& out)
{
    out += '"';
    for (char c : text) {
        // Where char is signed, a byte such as 0xE9 is negative and would pass for a control
        // character below; the unsigned value prevents that.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// A shape without a keyword yields an empty string, which is shown as "none".
const char* ShapeName(AreaShape shape)
{
    const char* keyword = ShapeKeyword(shape);
    return *keyword != '\0' ? keyword : "none";
}

// Only the value is escaped, so name must be a plain literal. The last field of an object passes
// last, because JSON allows no trailing comma.
void AppendField(const char* name, std::string_view value, std::string& out, bool last = false)
{
    out += '"';
    out += name;
    out += "\": ";
    AppendJsonString(value, out);
    out += last ? "" : ", ";
}

// Returns the object without a line end or comma after it, since RunMaps writes the separators.
std::string MapJson(const ImageMap& map)
{
    std::string out = "  {";
    AppendField("name", map.name, out);
    AppendField("src", map.imageFile, out);
    out += "\"areas\": [";
    bool first = true;
    for (const MapArea& area : map.Areas()) {
        out += first ? "\n    {" : ",\n    {";
        first = false;
        AppendField("shape", ShapeName(area.shape), out);
        AppendField("coords", SourceCoords(area), out);
        AppendField("href", area.url, out);
        AppendField("alt", area.alt, out);
        AppendField("target", area.target, out);
        AppendField("title", area.title, out);
        AppendField("other", area.other, out, true);
        out += '}';
    }
    // If first is still true there were no areas, and the list closes on the same line as [].
    out += first ? "]}" : "\n  ]}";
    return out;
}

// Goes to standard error so that the JSON or HTML on standard output stays intact; the exit status
// does not change.
void ReportLeftOut(const PageReadReport& report, const std::string& path, std::FILE* err)
{
    if (report.mapsLeftOut > 0 || report.areasLeftOut > 0)
        std::fprintf(err,
                     "zonewright-tool: %s: %zu maps and %zu areas beyond the reader's limits were left out\n",
                     path.c_str(), report.mapsLeftOut, report.areasLeftOut);
}

int RunMaps(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    // The option counts only in front of the file: "FILE --json" is a usage error.
    const bool json = args.size() == 2 && args[0] == "--json";
    if (args.size() != 1 && !json)
        return kExitUsage;
    const std::string& path = args.back();
    std::string bytes;
    if (!ReadPageFile(path, bytes, err))
        return kExitUnreadable;
    bool first = true;
    bool written = true;
    // Each map is printed as the reader hands it over. Once a write has failed, the remaining maps
    // are still read but no longer printed.
    const PageReadReport report = OpenMapsFromHtmlBytes(bytes, path, [&](std::unique_ptr<ImageMap> found) {
        const ImageMap map = MapDocument::Adopted(std::move(*found));  // as the map window would hold it
        if (!written)
            return;
        std::string text;
        if (json) {
            // The separator goes before a map, since nobody knows yet whether another follows. Two
            // maps give "[\n" A ",\n" B, and the closing "\n]\n" comes after the reader is done.
            text = (first ? "[\n" : ",\n") + MapJson(map);
        } else {
            text = first ? std::string() : std::string(kHtmlLineEnd);
            text += MapClipboardText(map, true);
            text += kHtmlLineEnd;
        }
        written = WriteOutput(text, out, err);
        first = false;
    });
    // If first is still true, no map came and the opening bracket was never written, so both are
    // written here.
    if (json && written)
        written = WriteOutput(first ? "[]\n" : "\n]\n", out, err);
    ReportLeftOut(report, path, err);
    return written ? kExitOk : kExitUnreadable;
}

const ToolCommandRegistrar registrar("maps", "maps [--json] FILE", "print every image map of an HTML file",
                                     RunMaps);

}  // namespace
