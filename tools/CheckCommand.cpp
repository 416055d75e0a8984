// "check [-r] [--json] FILE...": the map checker over pages, one finding a line as
// "file:line: kind: message" (or a JSON array), in the order the files were named (a folder's pages
// in name order). The pages are checked in parallel on every core; each picture is loaded once.
// Exit 0 when nothing was found, 1 when something was (or a file could not be read), 2 on a usage
// error.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "check/FindingOutput.h"
#include "check/PageFileCheck.h"
#include "tools/ToolCommand.h"

namespace {

namespace fs = std::filesystem;

bool IsPageName(const fs::path& path)
{
    std::string extension = path.extension().string();
    for (char& c : extension)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return extension == ".htm" || extension == ".html" || extension == ".xhtml" || extension == ".shtml";
}

// The pages under folder, in name order, as paths written from the folder named.
bool CollectFolder(const fs::path& folder, std::vector<std::string>& files, std::FILE* err)
{
    std::error_code error;
    std::vector<std::string> found;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && IsPageName(it->path()))
            found.push_back(it->path().string());
    }
    if (error) {
        std::fprintf(err, "zonewright-tool: cannot read the folder %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return false;
    }
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
    return true;
}

int RunCheck(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    bool recurse = false;
    bool json = false;
    std::vector<std::string> named;
    for (const std::string& arg : args) {
        if (arg == "-r")
            recurse = true;
        else if (arg == "--json")
            json = true;
        else if (arg.starts_with("-") && arg != "-")
            return kExitUsage;
        else
            named.push_back(arg);
    }
    if (named.empty())
        return kExitUsage;

    std::vector<std::string> files;
    bool unreadable = false;
    for (const std::string& name : named) {
        std::error_code error;
        if (fs::is_directory(name, error)) {
            if (!recurse) {
                std::fprintf(err, "zonewright-tool: %s is a folder (check its pages with -r)\n",
                             name.c_str());
                return kExitUsage;
            }
            unreadable = !CollectFolder(name, files, err) || unreadable;
        } else {
            files.push_back(name);
        }
    }

    const std::vector<PageFileResult> results = CheckPageFiles(files);

    std::string text = json ? "[" : "";
    bool any = false;
    for (size_t i = 0; i < files.size(); ++i) {
        if (!results[i].error.empty()) {
            std::fprintf(err, "zonewright-tool: cannot read %s: %s\n", files[i].c_str(),
                         results[i].error.c_str());
            unreadable = true;
        }
        for (const Finding& finding : results[i].findings) {
            if (json) {
                text += any ? ",\n" : "\n";
                text += FindingJson(files[i], finding);
            } else {
                text += FindingLine(files[i], finding);
            }
            any = true;
        }
    }
    if (json)
        text += any ? "\n]\n" : "]\n";
    if (!WriteOutput(text, out, err))
        return kExitUnreadable;
    return any || unreadable ? kExitUnreadable : kExitOk;
}

const ToolCommandRegistrar registrar("check", "check [-r] [--json] FILE...",
                                     "check the image maps of pages (folders with -r): one finding a line",
                                     RunCheck);

}  // namespace
