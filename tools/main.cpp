// zonewright-tool: the command-line companion of Zonewright. The subcommands register themselves
// (ToolCommand.h); this file only dispatches.

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/ToolCommand.h"

namespace {

void PrintUsage(std::FILE* to)
{
    std::fputs("usage: zonewright-tool COMMAND [ARGUMENTS]\ncommands:\n", to);
    for (const auto& [name, command] : ToolCommands())
        std::fprintf(to, "  zonewright-tool %-20s %s\n", command.usage.c_str(), command.summary.c_str());
}

// What was printed is the result: output that did not all arrive is a failure, not a success.
int Finish(int status)
{
    errno = 0;
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written && status == kExitOk) {
        ReportOutputError(stderr, errno);
        return kExitUnreadable;
    }
    return status;
}

bool AsksForHelp(const std::string& argument)
{
    return argument == "--help" || argument == "-h" || argument == "help";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        PrintUsage(stderr);
        return kExitUsage;
    }
    // Asked for, the usage is the answer: on standard output, and a success.
    if (argc == 2 && AsksForHelp(argv[1])) {
        PrintUsage(stdout);
        return Finish(kExitOk);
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
    return Finish(status);
}
