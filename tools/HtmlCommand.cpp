// "html [--style html5|xhtml|classic] FILE": every map of a page written in one output style, as the
// clipboard would get it with that "HTML style" preference, in the layout of "maps". The modern
// styles give the IMG the picture's size, so each map's picture is loaded as its window would load it.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/HtmlMapWriter.h"
#include "model/HtmlStyle.h"
#include "model/ImageMap.h"
#include "tools/PageMaps.h"
#include "tools/ToolCommand.h"

namespace {

int RunHtml(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    HtmlStyle style = HtmlStyle::Classic;
    std::vector<std::string> files;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name;
        if (args[i] == "--style" && i + 1 < args.size())
            name = args[++i];
        else if (args[i].starts_with("--style="))
            name = args[i].substr(8);
        else if (args[i].starts_with("-"))
            return kExitUsage;
        else {
            files.push_back(args[i]);
            continue;
        }
        const std::optional<HtmlStyle> named = HtmlStyleFromName(name);
        if (!named)
            return kExitUsage;
        style = *named;
    }
    if (files.size() != 1)
        return kExitUsage;

    std::vector<std::unique_ptr<ImageMap>> maps;
    if (!ReadPageMaps(files[0], maps, err))
        return kExitUnreadable;
    std::string text;
    for (const std::unique_ptr<ImageMap>& map : maps) {
        if (style != HtmlStyle::Classic)
            LoadPictureBounds(*map);  // without the picture the IMG simply has no size
        if (!text.empty())
            text += kHtmlLineEnd;
        text += MapClipboardText(*map, true, style);
        text += kHtmlLineEnd;
    }
    return WriteOutput(text, out, err) ? kExitOk : kExitUnreadable;
}

const ToolCommandRegistrar registrar("html", "html [--style html5|xhtml|classic] FILE",
                                     "print every image map of an HTML file in an output style", RunHtml);

}  // namespace
