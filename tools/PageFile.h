#pragma once
// Reading a page for a subcommand: the bytes of FILE, or the one line on err that says why not.

#include <cstdio>
#include <string>

bool ReadPageFile(const std::string& path, std::string& bytes, std::FILE* err);
