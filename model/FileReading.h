#pragma once
// Reads a whole file into memory.

#include <string>

// False when the file cannot be opened or read (a missing file, a directory, no permission); error
// then holds the system's reason, for example "No such file or directory".
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);
