/*
 * Runs a table of paths through FileNameOf and checks the name it gives, first with the extension
 * kept and then with it dropped.
 */
#include "model/FileNameOf.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNameOf, BackslashAlwaysSeparatesSlashOnlyInAbsolutePaths)
{
    struct Case {
        const char* path;
        const char* withExtension;
        const char* withoutExtension;
    };
    // A dot in a folder name starts no extension, so C:\a.b\readme gives readme both ways; a path
    // ending in its separator gives an empty name.
    const Case cases[] = {
        {"C:\\a\\b.htm", "b.htm", "b"},
        {"C:\\a.b\\readme", "readme", "readme"},
        {"b.htm", "b.htm", "b.htm"},  // no separator: whole, extension and all
        {"img/nav.gif", "img/nav.gif", "img/nav.gif"},
        {"/home/me/site/index.html", "index.html", "index"},
        {"/home/me/v1.2/notes", "notes", "notes"},
        {"/home/me\\x.htm", "x.htm", "x"},
        {"/home/me/", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNameOf(c.path, true), c.withExtension) << c.path;
        EXPECT_EQ(FileNameOf(c.path, false), c.withoutExtension) << c.path;
    }
}

}  // namespace
