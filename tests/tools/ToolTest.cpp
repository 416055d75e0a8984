#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../model/TempFolder.h"
#include "../model/WorkedExample.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

class ToolTest : public TempFolderTest {
protected:
    // arguments are passed through the shell as they stand: the tests use no spaces or quotes.
    RunResult Run(const std::string& arguments, const std::string& outPath = "")
    {
        const fs::path out = outPath.empty() ? folder / "stdout" : fs::path(outPath);
        const fs::path err = folder / "stderr";
        const std::string command =
            std::string(ZW_TOOL_PATH) + " " + arguments + " >" + out.string() + " 2>" + err.string();
        const int raw = std::system(command.c_str());
        RunResult result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = outPath.empty() ? Slurp(out) : std::string();   // a device is not read back
        result.err = Slurp(err);
        return result;
    }
};

TEST_F(ToolTest, MapsPrintsEachMapAsTheClipboardGetsIt)
{
    std::string page = "<HTML>\r\n<BODY>\r\n" + WorkedExampleText();
    page += "<IMG SRC=\"b.gif\" USEMAP=\"#top\" >\r\n<MAP NAME=\"top\">\r\n"
            "<AREA SHAPE=RECT COORDS=\"1, 2, 3, 4\" HREF=\"t.htm\">\r\n</MAP>\r\n</BODY>\r\n</HTML>\r\n";
    const RunResult result = Run("maps " + Write("page.htm", page));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::string second =
        "<!-- Image Map created by Zonewright -->\r\n<IMG SRC=\"b.gif\" USEMAP=\"#top\" BORDER=0>\r\n"
        "<MAP NAME=\"top\" >\r\n<!-- Image Map (Created by Zone Wright) top starts... -->\r\n"
        "<AREA SHAPE=RECT COORDS=\"1,2,3,4\" HREF=\"t.htm\" >\r\n<!-- End of Map Definition -->\r\n</MAP>\r\n";
    EXPECT_EQ(result.out, WorkedExampleText() + "\r\n" + second);
}

TEST_F(ToolTest, PageWithoutMapsPrintsNothing)
{
    for (const char* bytes : {"", "<HTML><BODY>nothing here</BODY></HTML>\n"}) {
        const RunResult result = Run("maps " + Write("plain.htm", bytes));
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "");
    }
}

TEST_F(ToolTest, UnreadableFileIsNamedWithItsReason)
{
    const std::string missing = (folder / "missing.htm").string();
    RunResult result = Run("maps " + missing);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "zonewright-tool: cannot read " + missing + ": No such file or directory\n");

    result = Run("maps " + folder.string());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "zonewright-tool: cannot read " + folder.string() + ": Is a directory\n");
}

TEST_F(ToolTest, OutputThatCannotBeWrittenIsAFailureWithItsReason)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    // A short text fails when it is flushed at the end, a long one while it is written.
    std::string longPage = "<IMG SRC=\"a.gif\" USEMAP=\"#m\" >\n<MAP NAME=\"m\">\n";
    for (int i = 0; i < 5000; ++i)
        longPage += "<AREA SHAPE=RECT COORDS=\"1,2,3,4\" HREF=\"x.htm\">\n";
    longPage += "</MAP>\n";
    for (const std::string& page : {WorkedExampleText(), longPage}) {
        const RunResult result = Run("maps " + Write("page.htm", page), "/dev/full");
        EXPECT_EQ(result.status, 1) << page.size() << " bytes";
        EXPECT_EQ(result.err, "zonewright-tool: cannot write the output: No space left on device\n")
            << page.size() << " bytes";
    }
}

TEST_F(ToolTest, UsageErrorsAnswerTwoWithUsageOnStandardError)
{
    for (const char* arguments : {"", "frobnicate x", "maps", "maps a b"}) {
        const RunResult result = Run(arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(result.out, "") << arguments;
        EXPECT_NE(result.err.find("usage: zonewright-tool"), std::string::npos) << arguments << ": " << result.err;
        EXPECT_NE(result.err.find("maps FILE"), std::string::npos) << arguments << ": " << result.err;
    }
}

}  // namespace
