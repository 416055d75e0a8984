/*
 * Cuts a path after its last separator, by its bytes alone.
 */
#include "model/FileNameOf.h"

std::string FileNameOf(std::string_view path, bool keepExtension)
{
    const bool absolute = !path.empty() && path.front() == '/';
    const size_t separator = path.find_last_of(absolute ? std::string_view("\\/") : std::string_view("\\"));
    if (separator == std::string_view::npos)
        return std::string(path);
    std::string_view name = path.substr(separator + 1);
    if (!keepExtension) {
        // A leading dot counts too: "/a/.map" without its extension gives an empty name.
        const size_t dot = name.rfind('.');
        if (dot != std::string_view::npos)
            name = name.substr(0, dot);
    }
    return std::string(name);
}
