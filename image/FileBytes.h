#pragma once
// Reading a whole picture file into memory; every decoder here works on bytes in memory.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// None when the file cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path);
