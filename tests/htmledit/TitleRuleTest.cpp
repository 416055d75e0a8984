// The "*" rule of a text window's title.
#include <gtest/gtest.h>

#include "htmledit/TitleRule.h"

namespace {

struct TitleCase {
    const char* current;
    const char* path;
    bool modified;
    std::optional<std::string> want;
};

TEST(RefreshedTitle, MarksChangesOnceAndDropsTheMarkAfterASave)
{
    const TitleCase cases[] = {
        {"HTML Edit", "/p/a.htm", true, "/p/a.htm*"},
        {"HTML Edit", "/p/a.htm", false, "/p/a.htm"},
        {"/p/a.htm*", "/p/a.htm", true, std::nullopt},      // already marked: left alone
        {"x*y", "/p/a.htm", true, "/p/a.htm*"},             // a "*" of another title is no mark
        {"/p/a*b.htm", "/p/a*b.htm", true, "/p/a*b.htm*"},  // nor is a "*" of the file's name
        {"/p/a*b.htm*", "/p/a*b.htm", true, std::nullopt},
        {"/p/a.htm*", "/p/a.htm", false, "/p/a.htm"},  // saved
        {"/p/b*", "/p/b*", false, "/p/b*"},
        {"HTML Edit", "/p/b*", true, "/p/b*"},  // a path ending in "*" gets no second one
        {"HTML Edit", "", true, "*"},
    };
    for (const TitleCase& c : cases) {
        EXPECT_EQ(RefreshedTitle(c.current, c.path, c.modified), c.want)
            << "title '" << c.current << "', path '" << c.path << "', modified " << c.modified;
    }
}

}  // namespace
