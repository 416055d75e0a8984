// Which lines of a page make up a map's block, the one 4002 and the closing exchange paste over.
#include <gtest/gtest.h>

#include "htmledit/MapBlockLocator.h"

namespace {

struct BlockCase {
    const char* what;
    std::vector<std::string> lines;
    const char* name;
    // Both lines count from 0 and belong to the block; nullopt means that no block may be found.
    std::optional<std::pair<int, int>> want;  // start and end line
};

class MapBlockLines_ : public testing::TestWithParam<BlockCase> {};

TEST_P(MapBlockLines_, FindsTheReadersBlock) {
    const BlockCase& c = GetParam();
    const std::optional<MapBlockLines> have = FindMapBlockLines(c.lines, c.name);
    if (!c.want) {
        // The text after the check is built only when the check fails, so have is not dereferenced
        // while it is empty.
        EXPECT_FALSE(have.has_value()) << c.what << ": have lines " << have->startLine << ".." << have->endLine
                                       << ", want none";
        return;
    }
    // Has to be an ASSERT: it leaves the test here, before the lines below dereference an empty
    // result.
    ASSERT_TRUE(have.has_value()) << c.what << ": have none, want " << c.want->first << ".." << c.want->second;
    EXPECT_EQ(have->startLine, c.want->first) << c.what;
    EXPECT_EQ(have->endLine, c.want->second) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapBlockLines_,
    testing::Values(
        BlockCase{"upper-case tags as written",
                  {"<BODY>", "<MAP NAME=\"nav\" >", "<AREA SHAPE=RECT >", "</MAP>", "</BODY>"}, "nav",
                  std::pair{1, 3}},
        BlockCase{"lower-case tags, as the reader accepts them",
                  {"<map name=\"nav\">", "<area>", "</map>"}, "nav", std::pair{0, 2}},
        BlockCase{"mixed-case start tag at the start of an indented line",
                  {"  <Map NAME=\"nav\">", "</MAP>"}, "nav", std::pair{0, 1}},
        BlockCase{"a start tag anywhere in the line",
                  {"<P><MAP NAME=\"nav\">", "</MAP>"}, "nav", std::pair{0, 1}},
        BlockCase{"the end is searched after the start line",
                  {"<MAP NAME=\"nav\"></MAP>", "<AREA>", "</MAP>"}, "nav", std::pair{0, 2}},
        BlockCase{"the first block whose line holds the name, as a substring",
                  {"<MAP NAME=\"navbar\">", "</MAP>", "<MAP NAME=\"nav\">", "</MAP>"}, "nav", std::pair{0, 1}},
        BlockCase{"the name is case-sensitive",
                  {"<MAP NAME=\"NAV\">", "</MAP>"}, "nav", std::nullopt},
        BlockCase{"a USEMAP line is not a start",
                  {"<IMG SRC=\"a.gif\" USEMAP=\"#nav\">", "</MAP>"}, "nav", std::nullopt},
        BlockCase{"no end line", {"<MAP NAME=\"nav\">", "<AREA>"}, "nav", std::nullopt},
        BlockCase{"a deleted block", {"<HTML>", "</HTML>"}, "nav", std::nullopt}));

}  // namespace
