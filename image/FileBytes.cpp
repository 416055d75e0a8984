#include "image/FileBytes.h"

#include <cstdio>
#include <memory>

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        long size = std::ftell(file.get());
        if (size > 0)
            bytes.reserve(static_cast<size_t>(size));
        std::rewind(file.get());
    }
    if (!AppendRestOfFile(file.get(), bytes))
        return std::nullopt;
    return bytes;
}

bool AppendRestOfFile(FILE* file, std::vector<uint8_t>& bytes)
{
    uint8_t chunk[1 << 16];
    size_t got = 0;
    // Read in chunks rather than trusting a size from the file system: the file may be a pipe
    // or change while being read.
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    return !std::ferror(file);
}
