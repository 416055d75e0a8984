#pragma once
// Loads a page's text into an HTML text window, as loading a file of those bytes would.

#include <string>

class PageLoader {
public:
    virtual ~PageLoader() = default;
    // bytes: the page as a file would hold it, UTF-8 with CR LF line ends.
    virtual void LoadPage(const std::string& bytes) = 0;
};
