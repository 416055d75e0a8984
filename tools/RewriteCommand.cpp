// "rewrite FILE": the page as the editor saves it after writing every map back unchanged. For any
// page that is the page itself, byte for byte: what nobody changed is never written differently.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/HtmlMapReader.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"
#include "model/MapWriteBack.h"
#include "model/TextEncoding.h"
#include "tools/PageFile.h"
#include "tools/ToolCommand.h"

namespace {

int RunRewrite(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    if (args.size() != 1)
        return kExitUsage;
    const std::string& path = args[0];
    std::string bytes;
    if (!ReadPageFile(path, bytes, err))
        return kExitUnreadable;
    // The page keeps its own line ends here: the write-back works on the text as the file holds it.
    const TextEncoding encoding = DetectEncoding(bytes);
    const std::string text = DecodeText(bytes, encoding);
    std::vector<std::unique_ptr<ImageMap>> maps;
    OpenMapsFromHtmlText(text, path, [&](std::unique_ptr<ImageMap> found) {
        // Stands in for the map window that would adopt it.
        maps.push_back(std::make_unique<ImageMap>(MapDocument::Adopted(std::move(*found))));
    });
    std::vector<ImageMap*> all;
    for (const auto& map : maps)
        all.push_back(map.get());
    const std::string rewritten = WriteBackMaps(text, all);
    return WriteOutput(rewritten == text ? bytes : EncodeText(rewritten, encoding), out, err)
               ? kExitOk
               : kExitUnreadable;
}

const ToolCommandRegistrar registrar(
    "rewrite", "rewrite FILE", "print an HTML file as the editor writes it back with every map unchanged",
    RunRewrite);

}  // namespace
