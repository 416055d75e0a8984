#pragma once
// Reading picture files, or what is left of one, into memory.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// None when the file cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path);
// Reads file from where it stands to its end onto bytes; false on a read error.
bool AppendRestOfFile(FILE* file, std::vector<uint8_t>& bytes);
