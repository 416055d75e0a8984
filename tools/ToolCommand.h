#pragma once
// The subcommands of zonewright-tool. Each one lives in its own tools/*.cpp file and registers
// itself with a static ToolCommandRegistrar, so adding a command touches no other file:
//
//     namespace {
//     int RunDetect(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) { ... }
//     const ToolCommandRegistrar detect("detect", "detect FILE", "tell the picture kind of FILE", RunDetect);
//     }
//
// args are the words after the subcommand's name. A command answers one of the exit statuses below;
// on a usage error it returns kExitUsage and main prints the command's usage line.

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kExitOk = 0;
inline constexpr int kExitUnreadable = 1;  // a file could not be read: one line on err says which and why
inline constexpr int kExitUsage = 2;

using ToolCommandFunction = int (*)(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

struct ToolCommand {
    std::string usage;    // for example "maps FILE"
    std::string summary;  // one line
    ToolCommandFunction run = nullptr;
};

// Every registered command by name. Built on first use, so registrars in any file may run first.
std::map<std::string, ToolCommand>& ToolCommands();

// Writes text to out. When not all of it arrives, says why on err in one line and answers false;
// the command then answers kExitUnreadable.
bool WriteOutput(std::string_view text, std::FILE* out, std::FILE* err);
// The one line that says output could not be written, with the system's reason (errno).
void ReportOutputError(std::FILE* err, int error);

struct ToolCommandRegistrar {
    ToolCommandRegistrar(const char* name, const char* usage, const char* summary, ToolCommandFunction run);
};
