// "maps FILE": every map of an HTML file, read as "Open Html File" reads it, printed in file order
// as the clipboard would get it with its IMG header, each followed by a line end, with one empty
// line between two maps.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/FileReading.h"
#include "model/HtmlMapReader.h"
#include "model/HtmlMapWriter.h"
#include "model/ImageMap.h"
#include "tools/ToolCommand.h"

namespace {

int RunMaps(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    if (args.size() != 1)
        return kExitUsage;
    const std::string& path = args[0];
    std::string bytes;
    std::string error;
    if (!ReadWholeFile(path, bytes, error)) {
        std::fprintf(err, "zonewright-tool: cannot read %s: %s\n", path.c_str(), error.c_str());
        return kExitUnreadable;
    }
    bool first = true;
    bool written = true;
    OpenMapsFromHtmlBytes(bytes, path, [&](std::unique_ptr<ImageMap> found) {
        ImageMap map;   // stands in for the map window that would adopt it
        map.Adopt(std::move(found));
        if (!written)
            return;
        std::string text = first ? std::string() : std::string(kHtmlLineEnd);
        text += MapClipboardText(map, true);
        text += kHtmlLineEnd;
        written = WriteOutput(text, out, err);
        first = false;
    });
    return written ? kExitOk : kExitUnreadable;
}

const ToolCommandRegistrar registrar("maps", "maps FILE", "print every image map of an HTML file", RunMaps);

}  // namespace
