// zonewright-tool's detect and bmp subcommands, run as the program itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sys/wait.h>

#include "BmpTestSupport.h"
#include "GifTestSupport.h"
#include "ImageTestSupport.h"
#include "image/BmpReader.h"
#include "image/FileBytes.h"

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
};

// out holds what the tool printed; with errorsToo, its error stream as well.
ToolRun RunTool(const std::string& arguments, bool errorsToo = false)
{
    ToolRun run;
    std::string command =
        std::string("'") + ZW_TOOL + "' " + arguments + (errorsToo ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[256];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, got);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const std::string& path)
{
    return "'" + path + "'";
}

}  // namespace

TEST(ToolCommands, DetectPrintsTheKindAndFailsOnNone)
{
    TempFolder folder;
    struct Case {
        std::string bytes;
        std::string out;
        int status;
    } cases[] = {
        {"BM", "BMP\n", 0},
        {"gif89a", "GIF\n", 0},
        {std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10), "JPEG\n", 0},
        {"hello", "none\n", 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string path = folder.Write("f" + std::to_string(n++),
                                        std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
        ToolRun run = RunTool("detect " + Quoted(path));
        EXPECT_EQ(run.out, c.out) << c.bytes;
        EXPECT_EQ(run.status, c.status) << c.bytes;
    }
    EXPECT_EQ(RunTool("detect " + Quoted(folder.PathOf("missing"))).status, 1);
}

TEST(ToolCommands, BmpWritesTheLoadedPictureAndFailsOnABrokenOne)
{
    TempFolder folder;
    GifParts parts;
    parts.width = 3;
    parts.height = 2;
    parts.globalTable = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
    parts.lzw = LzwEncodeLiterals(std::vector<uint8_t>{0, 1, 2, 3, 2, 1}, 2);
    std::string gif = folder.Write("a.gif", BuildGif(parts));
    std::string out = folder.PathOf("out.bmp");
    ASSERT_EQ(RunTool("bmp " + Quoted(gif) + " " + Quoted(out)).status, 0);
    auto bytes = ReadFileBytes(out);
    ASSERT_TRUE(bytes);
    BmpReadResult read = ReadBmp(*bytes);
    ASSERT_TRUE(read.bitmap);
    EXPECT_EQ(read.bitmap->Depth(), 24);
    EXPECT_EQ(read.bitmap->ColorAt(2, 1), (Rgb{4, 5, 6}));
    EXPECT_GT(static_cast<int32_t>(LittleU32(*bytes, 22)), 0) << "bottom-up";
    EXPECT_EQ(LittleU32(*bytes, 14), 40u) << "header size";
    EXPECT_EQ(LittleU32(*bytes, 30), 0u) << "compression";

    BmpParts indexed;
    indexed.width = 2;
    indexed.height = 2;
    indexed.bitCount = 4;
    indexed.colorsUsed = 2;
    indexed.table = {0xFF0000, 0x00FF00};
    indexed.pixels = PackRows({0, 1, 1, 0}, 2, 4);
    std::string bmp = folder.Write("b.bmp", BuildBmp(indexed));
    ASSERT_EQ(RunTool("bmp " + Quoted(bmp) + " " + Quoted(out)).status, 0);
    bytes = ReadFileBytes(out);
    read = ReadBmp(*bytes);
    ASSERT_TRUE(read.bitmap);
    EXPECT_EQ(read.bitmap->Depth(), 4) << "the depth is kept";
    EXPECT_EQ(read.bitmap->ColorTable().size(), 2u) << "the colour table is kept";

    parts.minCodeSize = 10;
    std::string broken = folder.Write("broken.gif", BuildGif(parts));
    ToolRun failed = RunTool("bmp " + Quoted(broken) + " " + Quoted(folder.PathOf("x.bmp")), true);
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(std::count(failed.out.begin(), failed.out.end(), '\n'), 1) << "have \"" << failed.out
                                                                       << "\", want one line";
    EXPECT_NE(failed.out.find("broken.gif"), std::string::npos) << failed.out;
    EXPECT_FALSE(ReadFileBytes(folder.PathOf("x.bmp"))) << "nothing written for a failed load";
}
