/*
 * Reads a file in binary chunks into a string, with the unique_ptr closing it on each return path
 * once it is open.
 */
#include "model/FileReading.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/TextCatalog.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error)
{
    bytes.clear();
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    char chunk[65536];
    while (true) {
        const size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        bytes.append(chunk, got);
        // A short count means either the end of the file or an error; ferror below tells the two
        // apart.
        if (got < sizeof chunk)
            break;
    }
    if (std::ferror(file.get())) {
        error = errno != 0 ? std::strerror(errno) : Translated("FileReading", "read error");
        // Drops the chunks already read, so a failure leaves no partial file.
        bytes.clear();
        return false;
    }
    return true;
}
