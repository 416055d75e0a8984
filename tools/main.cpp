// zonewright-tool: the command-line companion of Zonewright. The subcommands register themselves
// (ToolCommand.h); this file only dispatches.

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/ToolCommand.h"

namespace {

void PrintUsage(std::FILE* err)
{
    std::fputs("usage: zonewright-tool COMMAND [ARGUMENTS]\ncommands:\n", err);
    for (const auto& [name, command] : ToolCommands())
        std::fprintf(err, "  zonewright-tool %-20s %s\n", command.usage.c_str(), command.summary.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        PrintUsage(stderr);
        return kExitUsage;
    }
    const auto found = ToolCommands().find(argv[1]);
    if (found == ToolCommands().end() || found->second.run == nullptr) {
        std::fprintf(stderr, "zonewright-tool: unknown command '%s'\n", argv[1]);
        PrintUsage(stderr);
        return kExitUsage;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    const int status = found->second.run(args, stdout, stderr);
    if (status == kExitUsage)
        std::fprintf(stderr, "usage: zonewright-tool %s\n", found->second.usage.c_str());
    // What a command printed is its result: output that did not all arrive is a failure, not a success.
    errno = 0;
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written && status == kExitOk) {
        ReportOutputError(stderr, errno);
        return kExitUnreadable;
    }
    return status;
}
