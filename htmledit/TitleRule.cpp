#include "htmledit/TitleRule.h"

std::optional<std::string> RefreshedTitle(std::string_view currentTitle, std::string_view path,
                                          bool modified) {
    if (modified && currentTitle.find('*') != std::string_view::npos) return std::nullopt;
    std::string title(path);
    if (modified && !title.ends_with('*')) title += '*';
    return title;
}
