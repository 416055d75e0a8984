// The recent-files list: newest first, each file once, eight at most.

#include "model/RecentFileList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Paths = std::vector<std::string>;

TEST(RecentFileList, NewestFirstEachOnceAndEightAtMost)
{
    RecentFileList list;
    list.Add("/a.htm");
    list.Add("/b.gif");
    list.Add("");
    EXPECT_EQ(list.Paths(), (Paths{"/b.gif", "/a.htm"})) << "an empty path is no entry";
    list.Add("/a.htm");
    EXPECT_EQ(list.Paths(), (Paths{"/a.htm", "/b.gif"})) << "opened again: first, and only once";
    // The list holds two files, so "/6.htm" fills it to eight, "/7.htm" pushes "/b.gif" out and
    // "/8.htm" pushes "/a.htm" out.
    for (int i = 1; i <= 8; ++i)
        list.Add("/" + std::to_string(i) + ".htm");
    EXPECT_EQ(list.Paths(),
              (Paths{"/8.htm", "/7.htm", "/6.htm", "/5.htm", "/4.htm", "/3.htm", "/2.htm", "/1.htm"}))
        << "the ninth file pushes the oldest out";
    list.Remove("/5.htm");
    // A path the list does not hold changes nothing: the seven files left keep their order and
    // close the gap after "/5.htm".
    list.Remove("/not-there.htm");
    EXPECT_EQ(list.Paths(), (Paths{"/8.htm", "/7.htm", "/6.htm", "/4.htm", "/3.htm", "/2.htm", "/1.htm"}));
}

TEST(RecentFileList, StoredEntriesAreTakenInOrderWithoutGapsRepeatsOrExcess)
{
    RecentFileList list;
    // Eleven entries go in. The empty one and the second "/a" are skipped, and "/i", the ninth
    // left, is dropped. Unlike a repeated Add, a repeat here keeps its first place.
    list.Assign({"/a", "", "/b", "/a", "/c", "/d", "/e", "/f", "/g", "/h", "/i"});
    EXPECT_EQ(list.Paths(), (Paths{"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"}));
}

}  // namespace
