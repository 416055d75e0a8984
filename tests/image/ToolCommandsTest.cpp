// zonewright-tool's detect and bmp subcommands, run as the program itself.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "BmpTestSupport.h"
#include "GifTestSupport.h"
#include "ImageTestSupport.h"
#include "JpegTestSupport.h"
#include "image/BmpReader.h"
#include "image/FileBytes.h"

namespace {

// The status stays -1 unless the tool exits by itself, so a pipe that did not open or a death by
// signal matches neither the 0 nor the 1 the tests expect.
struct ToolRun {
    int status = -1;
    std::string out;
};

// out holds what the tool printed; with errorsToo, its error stream as well.
ToolRun RunTool(const std::string& arguments, bool errorsToo = false, const std::string& environment = "")
{
    ToolRun run;
    // The shell runs this line, so environment has to be written as shell assignments ending in a
    // blank, such as XDG_CONFIG_HOME='/x' followed by a space; it is joined straight onto the
    // quoted program path.
    std::string command =
        environment + "'" + ZW_TOOL + "' " + arguments + (errorsToo ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[256];
    size_t got = 0;
    // The pipe is read to its end before pclose, so the tool can finish writing. Appending by
    // count keeps zero bytes in the output.
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, got);
    int status = pclose(pipe);
    // pclose gives a wait status, not the exit code, which has to be taken out of it and is there
    // only after a normal exit.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Single quotes keep blanks and dollar signs from the shell. The path itself must hold no single
// quote, which would end the quoting early.
std::string Quoted(const std::string& path)
{
    return "'" + path + "'";
}

}  // namespace

TEST(ToolCommands, DetectPrintsTheKindAndFailsOnNone)
{
    TempFolder folder;
    // Entries holding a zero byte pass their length, as a plain literal would stop there: the JFIF
    // one would shrink from 10 bytes to 4. The Exif literal is split because E is a hex digit and
    // would be taken into the \x10 escape.
    struct Case {
        std::string bytes;
        std::string out;
        int status;
    } cases[] = {
        {"BM", "BMP\n", 0},
        {"gif89a", "GIF\n", 0},
        {std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10), "JPEG\n", 0},
        {std::string("\xFF\xD8\xFF\xE1\x00\x10"
                     "Exif",
                     10),
         "JPEG\n", 0},
        {"\x89PNG\r\n\x1A\n", "PNG\n", 0},
        {std::string("RIFF\x40\x01\x00\x00WEBPVP8L", 16), "WEBP\n", 0},
        {"hello", "none\n", 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The names f0, f1 and so on have no extension, so the kind can come only from the bytes.
        std::string path =
            folder.Write("f" + std::to_string(n++), std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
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
    // The six indices fill two rows of three, so x 2, y 1 is the last one, index 1, and the
    // table's entry 1 is 4, 5, 6.
    EXPECT_EQ(read.bitmap->ColorAt(2, 1), (Rgb{4, 5, 6}));
    // The info header follows the 14-byte file header, so its size, height and compression lie at
    // 14, 22 and 30. A negative height means rows stored top-down; without the signed cast it
    // would pass as a large positive number.
    EXPECT_GT(static_cast<int32_t>(LittleU32(*bytes, 22)), 0) << "bottom-up";
    EXPECT_EQ(LittleU32(*bytes, 14), 40u) << "header size";
    EXPECT_EQ(LittleU32(*bytes, 30), 0u) << "compression";

    // Unlike the GIF, which came out with 24 bits, an indexed BMP keeps its form: two colours stay
    // two, though 4 bits could number 16.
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

    // The GIF that loaded above is used again with this one value changed. Pixel indices have at
    // most 8 bits, so a code size of 10 cannot be right.
    parts.minCodeSize = 10;
    std::string broken = folder.Write("broken.gif", BuildGif(parts));
    // The error stream is wanted here because the message is counted and searched. The target is a
    // new name, as out.bmp already exists from the runs above.
    ToolRun failed = RunTool("bmp " + Quoted(broken) + " " + Quoted(folder.PathOf("x.bmp")), true);
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(std::count(failed.out.begin(), failed.out.end(), '\n'), 1)
        << "have \"" << failed.out << "\", want one line";
    EXPECT_NE(failed.out.find("broken.gif"), std::string::npos) << failed.out;
    EXPECT_FALSE(ReadFileBytes(folder.PathOf("x.bmp"))) << "nothing written for a failed load";
}

// The JPEG colours follow the stored preference, and an option wins over it.
TEST(ToolCommands, BmpOfAJpegFollowsTheStoredPreferenceUnlessAnOptionChooses)
{
    TempFolder folder;
    const std::string jpeg = folder.Write("photo.jpg", EncodeJpeg(JpegParts{12, 5}));
    const std::string out = folder.PathOf("out.bmp");
    // Each run gets this folder as XDG_CONFIG_HOME, so the settings of whoever runs the tests do
    // not decide the depth.
    const std::string config = folder.PathOf("config");
    std::filesystem::create_directories(config + "/Orvalis");
    struct Case {
        const char* stored;  // the JPEG256 line, or none
        // An option ends in a blank because the quoted path is joined right after it.
        const char* option;
        int depth;
    } cases[] = {
        {nullptr, "", 8},
        {nullptr, "--full-colour ", 24},
        {"JPEG256=dword:00000000", "", 24},
        {"JPEG256=dword:00000000", "--256 ", 8},
        {"JPEG256=dword:00000001", "--full-colour ", 24},
    };
    for (const Case& c : cases) {
        // The file of the case before must go, or a case with nothing stored would read its
        // setting.
        std::filesystem::remove(config + "/Orvalis/ZONWR.conf");
        if (c.stored != nullptr) {
            const std::string line = std::string("[General]\n") + c.stored + "\n";
            folder.Write("config/Orvalis/ZONWR.conf", std::vector<uint8_t>(line.begin(), line.end()));
        }
        const std::string what = std::string(c.stored ? c.stored : "nothing stored") + ", " + c.option;
        ASSERT_EQ(RunTool("bmp " + std::string(c.option) + Quoted(jpeg) + " " + Quoted(out), false,
                          "XDG_CONFIG_HOME=" + Quoted(config) + " ")
                      .status,
                  0)
            << what;
        const auto bytes = ReadFileBytes(out);
        ASSERT_TRUE(bytes) << what;
        const BmpReadResult read = ReadBmp(*bytes);
        ASSERT_TRUE(read.bitmap) << what;
        EXPECT_EQ(read.bitmap->Depth(), c.depth) << what;
        EXPECT_EQ(std::filesystem::exists(config + "/Orvalis/ZONWR.conf"), c.stored != nullptr)
            << what << ": the tool reads the store, it never makes one";
    }
}
