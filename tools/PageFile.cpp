/*
 * Passes a page's bytes through from ReadWholeFile and turns its error text into a printed
 * message.
 */
#include "tools/PageFile.h"

#include "model/FileReading.h"

bool ReadPageFile(const std::string& path, std::string& bytes, std::FILE* err)
{
    std::string error;
    if (ReadWholeFile(path, bytes, error))
        return true;
    std::fprintf(err, "zonewright-tool: cannot read %s: %s\n", path.c_str(), error.c_str());
    return false;
}
