/*
 * Holds the table that static registrars fill before main looks a command up, and writes command
 * output with its failure message.
 */
#include "tools/ToolCommand.h"

#include <cerrno>
#include <cstring>

std::map<std::string, ToolCommand>& ToolCommands()
{
    static std::map<std::string, ToolCommand> commands;
    return commands;
}

ToolCommandRegistrar::ToolCommandRegistrar(const char* name, const char* usage, const char* summary,
                                           ToolCommandFunction run)
{
    ToolCommands()[name] = ToolCommand{usage, summary, run};
}

void ReportOutputError(std::FILE* err, int error)
{
    std::fprintf(err, "zonewright-tool: cannot write the output: %s\n",
                 error != 0 ? std::strerror(error) : "write error");
}

bool WriteOutput(std::string_view text, std::FILE* out, std::FILE* err)
{
    // Cleared so that a short write which sets no errno reads "write error" instead of some
    // earlier call's reason.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out) == text.size())
        return true;
    ReportOutputError(err, errno);
    return false;
}
