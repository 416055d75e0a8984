#include "tools/ToolCommand.h"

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
