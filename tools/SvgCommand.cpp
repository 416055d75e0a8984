// "svg FILE MAP OUT.svg": the map called MAP of a page (the first of that name) written as a
// responsive SVG, its picture loaded as its map window would load it for the viewBox.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/ImageMap.h"
#include "model/SvgMapWriter.h"
#include "tools/PageMaps.h"
#include "tools/ToolCommand.h"

namespace {

int RunSvg(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    if (args.size() != 3)
        return kExitUsage;
    const std::string& page = args[0];
    const std::string& name = args[1];
    std::vector<std::unique_ptr<ImageMap>> maps;
    if (!ReadPageMaps(page, maps, err))
        return kExitUnreadable;
    for (const std::unique_ptr<ImageMap>& map : maps) {
        if (map->name != name)
            continue;
        if (!LoadPictureBounds(*map)) {
            std::fprintf(err, "zonewright-tool: cannot load the picture %s of map %s\n",
                         map->imageFile.c_str(), name.c_str());
            return kExitUnreadable;
        }
        // A loaded picture has a size, so there is always a text.
        const std::string svg = MapSvgText(*map, SvgForm::File).value_or(std::string());
        const bool written = args[2] == "-" ? WriteOutput(svg, out, err) : WriteOutputFile(args[2], svg, err);
        return written ? kExitOk : kExitUnreadable;
    }
    std::fprintf(err, "zonewright-tool: %s has no map named %s\n", page.c_str(), name.c_str());
    return kExitUnreadable;
}

const ToolCommandRegistrar registrar(
    "svg", "svg FILE MAP OUT.svg",
    "write the map MAP of an HTML file as a responsive SVG (- for standard output)", RunSvg);

}  // namespace
