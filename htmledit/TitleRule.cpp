#include "htmledit/TitleRule.h"

std::optional<std::string> RefreshedTitle(std::string_view currentTitle, std::string_view path, bool modified)
{
    std::string title(path);
    if (modified && !title.ends_with('*'))
        title += '*';
    // Left alone only when it already shows this path with its mark: a "*" elsewhere in the title
    // may be part of a file name (legal here), which must not stand for the mark.
    if (modified && currentTitle == title)
        return std::nullopt;
    return title;
}
