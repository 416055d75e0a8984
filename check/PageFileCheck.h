#pragma once
// The checker over many page files at once: each file read and checked on its own thread of a pool
// as large as the machine has cores, the pictures shared through one cache.

#include <string>
#include <vector>

#include "check/Finding.h"

struct PageFileResult {
    std::string error;  // why the file could not be read; empty when it was
    std::vector<Finding> findings;
};

// One result per file, in the order of files.
std::vector<PageFileResult> CheckPageFiles(const std::vector<std::string>& files);
