/*
 * Runs the built command-line tool as a child process and judges it by what a shell user would
 * see: exit status, standard output and standard error. A test writes or copies its pages into the
 * fixture's folder, hands their paths to Run and compares the RunResult it gets back. The statuses
 * follow one scheme: 0 for success, 1 for input that cannot be read, output that cannot be written
 * or findings reported by check, and 2 for a usage mistake. The tests after the helper TestPages
 * also compare the tool with pages and expected JSON kept in the source tree, so
 * ZW_TEST_SOURCE_DIR must point there when the tests run.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../model/TempFolder.h"
#include "../model/WorkedExample.h"

namespace {

namespace fs = std::filesystem;

// The status stays -1 unless the command exited normally; no exit code has that value, so every
// status expectation then fails.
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
        // Without outPath each call reuses the same two files. The shell's redirection truncates
        // them first, and their text is copied into the result, so an earlier RunResult stays
        // valid after the next Run.
        const fs::path out = outPath.empty() ? folder / "stdout" : fs::path(outPath);
        const fs::path err = folder / "stderr";
        const std::string command =
            std::string(ZW_TOOL_PATH) + " " + arguments + " >" + out.string() + " 2>" + err.string();
        const int raw = std::system(command.c_str());
        RunResult result;
        // std::system returns a wait status, not the exit code: it has to be unpacked before it
        // can be compared with 0, 1 or 2.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = outPath.empty() ? Slurp(out) : std::string();  // a device is not read back
        result.err = Slurp(err);
        return result;
    }
};

TEST_F(ToolTest, MapsPrintsEachMapAsTheClipboardGetsIt)
{
    // The first map is already in the clipboard form and must come back unchanged. The second
    // lacks BORDER and the comments, so it shows what the writer adds.
    std::string page = "<HTML>\r\n<BODY>\r\n" + WorkedExampleText();
    page +=
        "<IMG SRC=\"b.gif\" USEMAP=\"#top\" >\r\n<MAP NAME=\"top\">\r\n"
        "<AREA SHAPE=RECT COORDS=\"1, 2, 3, 4\" HREF=\"t.htm\">\r\n</MAP>\r\n</BODY>\r\n</HTML>\r\n";
    const RunResult result = Run("maps " + Write("page.htm", page));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::string second =
        "<!-- Image Map created by Zonewright -->\r\n<IMG SRC=\"b.gif\" USEMAP=\"#top\" BORDER=0>\r\n"
        "<MAP NAME=\"top\" >\r\n<!-- Image Map (Created by Zone Wright) top starts... -->\r\n"
        "<AREA SHAPE=RECT COORDS=\"1, 2, 3, 4\" HREF=\"t.htm\" >\r\n<!-- End of Map Definition "
        "-->\r\n</MAP>\r\n";
    // Both texts already end in the line end that follows a map. The "\r\n" between them is the
    // one empty line that RunMaps puts before every map but the first.
    EXPECT_EQ(result.out, WorkedExampleText() + "\r\n" + second);
}

TEST_F(ToolTest, PageWithoutMapsPrintsNothing)
{
    // An empty file is a readable page with no maps, not an error, so both inputs must give status
    // 0.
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

    // On Linux a folder can be opened for reading and fail only when it is read, so this can reach
    // another failure than the missing file does.
    result = Run("maps " + folder.string());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "zonewright-tool: cannot read " + folder.string() + ": Is a directory\n");
}

TEST_F(ToolTest, OutputThatCannotBeWrittenIsAFailureWithItsReason)
{
    // Every write to this Linux device fails with "No space left on device", which gives a full
    // disk without filling one.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    // A short text fails when it is flushed at the end, a long one while it is written.
    std::string longPage = "<IMG SRC=\"a.gif\" USEMAP=\"#m\" >\n<MAP NAME=\"m\">\n";
    // Each AREA line is 48 bytes, so the page holds about 240,000 bytes of them, enough to
    // overflow a usual stdio buffer before the final flush.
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

// A usage mistake answers 2 with the usage on standard error; asked for, the usage is the answer:
// on standard output, and a success.
TEST_F(ToolTest, UsageIsPrintedOnAMistakeAndWhenAskedFor)
{
    // The file names need not exist: RunMaps counts its arguments before it opens anything, and "a
    // b" is refused because two arguments are accepted only when the first is --json.
    const struct {
        const char* arguments;
        int status;
    } cases[] = {{"", 2},       {"frobnicate x", 2}, {"maps", 2}, {"maps a b", 2},
                 {"--help", 0}, {"-h", 0},           {"help", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunResult result = Run(c.arguments);
        EXPECT_EQ(result.status, c.status);
        // The expected status picks the stream that must hold the usage; the other one must stay
        // empty.
        const std::string& usage = c.status == 0 ? result.out : result.err;
        EXPECT_EQ(c.status == 0 ? result.err : result.out, "");
        EXPECT_NE(usage.find("usage: zonewright-tool"), std::string::npos) << usage;
        EXPECT_NE(usage.find("maps [--json] FILE"), std::string::npos) << usage;
    }
}

// The examples' page with its two pictures, copied so the pictures lie beside the page.
std::string CopyOfExamples(const fs::path& folder)
{
    // copy_file throws when the target exists, so call this once for each folder. Working on
    // copies also lets a test delete a picture without touching the source tree.
    for (const char* name : {"example.htm", "shapes.gif", "landscape.jpg"})
        fs::copy_file(fs::path(ZW_TEST_SOURCE_DIR) / "examples" / name, folder / name);
    return (folder / "example.htm").string();
}

TEST_F(ToolTest, HtmlPrintsEveryMapInTheChosenStyle)
{
    const std::string page = CopyOfExamples(folder);
    const RunResult html5 = Run("html --style html5 " + page);
    EXPECT_EQ(html5.status, 0) << html5.err;
    // Cuts out the first map, up to and including the empty line after it. If there is no empty
    // line, npos + 4 wraps round to 3 and the comparison fails on a three-character text. The
    // width and height come from the loaded picture. The triangle has no ALT in the page, which
    // the check test reports, and is written with an empty alt.
    EXPECT_EQ(html5.out.substr(0, html5.out.find("\r\n\r\n") + 4),
              "<img src=\"shapes.gif\" usemap=\"#shapes\" width=\"240\" height=\"160\" alt=\"\">\r\n"
              "<map name=\"shapes\">\r\n"
              "<area shape=\"rect\" coords=\"20,30,101,111\" href=\"square.htm\" alt=\"Red square\">\r\n"
              "<area shape=\"circle\" coords=\"170,70,45\" href=\"disc.htm\" alt=\"Blue disc\">\r\n"
              "<area shape=\"poly\" coords=\"120,150,150,120,180,150\" href=\"triangle.htm\" alt=\"\" "
              "title=\"Green triangle\">\r\n"
              "</map>\r\n\r\n");
    EXPECT_NE(html5.out.find("<img src=\"landscape.jpg\" usemap=\"#landscape\" width=\"320\" height=\"200\""),
              std::string::npos)
        << html5.out;

    // Covers the spelling with "=" and a style name in capitals.
    const RunResult xhtml = Run("html --style=XHTML " + page);
    EXPECT_EQ(xhtml.status, 0) << xhtml.err;
    EXPECT_NE(xhtml.out.find("alt=\"Red square\" />\r\n"), std::string::npos) << xhtml.out;

    // Classic, named or not, prints what maps prints.
    const RunResult maps = Run("maps " + page);
    EXPECT_EQ(Run("html --style classic " + page).out, maps.out);
    EXPECT_EQ(Run("html " + page).out, maps.out);

    // A style that does not exist, a --style with no value, two files and an unknown option. The
    // bare --style fails the test i + 1 < args.size() in RunHtml (1 < 1) and so falls through to
    // the branch that refuses unknown options.
    for (const std::string& arguments : {"html --style html4 " + page, std::string("html --style"),
                                         "html " + page + " " + page, "html --frob " + page}) {
        const RunResult result = Run(arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_NE(result.err.find("usage: zonewright-tool html"), std::string::npos) << result.err;
    }
    EXPECT_EQ(Run("html " + (folder / "missing.htm").string()).status, 1);
}

TEST_F(ToolTest, SvgWritesTheNamedMapOverItsPicture)
{
    const std::string page = CopyOfExamples(folder);
    const fs::path out = folder / "landscape.svg";
    const RunResult result = Run("svg " + page + " landscape " + out.string());
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string svg = Slurp(out);
    EXPECT_NE(svg.find("viewBox=\"0 0 320 200\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<image href=\"landscape.jpg\" width=\"320\" height=\"200\"/>"), std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<a href=\"sun.htm\" target=\"_blank\" aria-label=\"Sun\"><title>Sun</title>"
                       "<circle cx=\"250\" cy=\"50\" r=\"30\"/></a>"),
              std::string::npos)
        << svg;
    EXPECT_EQ(Run("svg " + page + " landscape -").out, svg) << "- is standard output";

    // "land" is only the beginning of "landscape": a map is found by its whole name.
    const RunResult unknown = Run("svg " + page + " land " + out.string());
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, "zonewright-tool: " + page + " has no map named land\n");
    // With the picture gone the command must fail before it leaves an output file behind, which
    // the fs::exists check below confirms.
    fs::remove(folder / "shapes.gif");
    const RunResult noPicture = Run("svg " + page + " shapes " + (folder / "s.svg").string());
    EXPECT_EQ(noPicture.status, 1);
    EXPECT_EQ(noPicture.err, "zonewright-tool: cannot load the picture shapes.gif of map shapes\n");
    EXPECT_FALSE(fs::exists(folder / "s.svg"));
    EXPECT_EQ(Run("svg " + page + " shapes").status, 2);
}

TEST_F(ToolTest, CheckReportsEachFindingOnALineAndAnswersByWhatItFound)
{
    const std::string examples = CopyOfExamples(folder);
    const RunResult found = Run("check " + examples);
    EXPECT_EQ(found.status, 1) << found.err;
    EXPECT_EQ(
        found.out,
        examples + ":8: img-missing-alt: IMG using map \"shapes\" has no ALT text\n" + examples +
            ":13: missing-alt: map \"shapes\" area 3 (poly 120,150,150,120,180,150): no ALT text: a screen "
            "reader cannot name this link\n" +
            examples + ":18: img-missing-alt: IMG using map \"landscape\" has no ALT text\n");

    fs::create_directories(folder / "site" / "sub");
    // The page lies in site/, one level below the copied picture, so its SRC has to climb with
    // "../" to be found.
    const std::string clean =
        "<img src=\"../shapes.gif\" usemap=\"#m\" alt=\"Shapes\">\n<map name=\"m\">\n"
        "<area shape=\"rect\" coords=\"20,30,101,111\" href=\"a.htm\" alt=\"A\">\n</map>\n";
    const std::string cleanPage = Write("site/clean.htm", clean);
    Write("site/notes.txt", "<map name=x></map>");  // not a page
    // The capital extension must still count as a page. The map gives two findings: no IMG uses
    // it, and its rectangle runs from x 1 to x 1, so its width is zero.
    const std::string badPage =
        Write("site/sub/bad.HTML", "<map name=\"m\"><area coords=\"1,1,1,1\" nohref></map>");
    const RunResult clean0 = Run("check " + cleanPage);
    EXPECT_EQ(clean0.status, 0) << clean0.out << clean0.err;
    EXPECT_EQ(clean0.out, "");

    // Only bad.HTML may appear: clean.htm has no findings, and notes.txt, whose unused map would
    // be one, is passed over for its extension.
    const RunResult tree = Run("check -r " + (folder / "site").string());
    EXPECT_EQ(tree.status, 1) << tree.err;
    EXPECT_EQ(tree.out, badPage + ":1: unused-map: map \"m\" is used by no IMG\n" + badPage +
                            ":1: degenerate: map \"m\" area 1 (rect 1,1,1,1): zero width\n");

    // The page without findings comes first, so the array must open without a stray comma. A
    // finding about a whole map has area 0 and empty shape and coords; areas themselves count from
    // 1.
    const RunResult json = Run("check --json " + cleanPage + " " + badPage);
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(
        json.out,
        "[\n{\"file\":\"" + badPage +
            "\",\"line\":1,\"kind\":\"unused-map\",\"map\":\"m\",\"area\":0,\"shape\":\"\",\"coords\":\"\","
            "\"message\":\"map \\\"m\\\" is used by no IMG\"},\n{\"file\":\"" +
            badPage +
            "\",\"line\":1,\"kind\":\"degenerate\",\"map\":\"m\",\"area\":1,\"shape\":\"rect\","
            "\"coords\":\"1,1,1,1\",\"message\":\"map \\\"m\\\" area 1 (rect 1,1,1,1): zero width\"}\n]\n");
    EXPECT_EQ(Run("check --json " + cleanPage).out, "[]\n");

    // One unreadable file is enough for status 1, although the page that was read has no findings.
    const RunResult missing = Run("check " + cleanPage + " " + (folder / "gone.htm").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read " + (folder / "gone.htm").string()), std::string::npos)
        << missing.err;

    const RunResult notRecursive = Run("check " + (folder / "site").string());
    EXPECT_EQ(notRecursive.status, 2);
    EXPECT_NE(notRecursive.err.find("is a folder"), std::string::npos) << notRecursive.err;
    EXPECT_EQ(Run("check").status, 2);
    EXPECT_EQ(Run("check --frob " + cleanPage).status, 2);
}

}  // namespace

namespace {

// Directory iteration has no fixed order, so the pages are sorted to fail in the same order on
// every run. The extension test leaves out the .json files that lie beside them.
std::vector<fs::path> TestPages()
{
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(fs::path(ZW_TEST_SOURCE_DIR) / "tests" / "pages")) {
        if (entry.path().extension() == ".htm")
            pages.push_back(entry.path());
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

TEST_F(ToolTest, EveryTestPageReadsAsABrowserSeesItAndRewritesByteForByte)
{
    const std::vector<fs::path> pages = TestPages();
    // Stops here if the folder is nearly empty; otherwise the loop could pass without having
    // compared anything.
    ASSERT_GE(pages.size(), 20u);
    for (const fs::path& page : pages) {
        const RunResult json = Run("maps --json " + page.string());
        EXPECT_EQ(json.status, 0) << page << json.err;
        // The expected output lies next to its page under the same name, so a new .htm page needs
        // a .json file too.
        fs::path expected = page;
        expected.replace_extension(".json");
        EXPECT_EQ(json.out, Slurp(expected)) << page.filename();
        const RunResult rewrite = Run("rewrite " + page.string());
        EXPECT_EQ(rewrite.status, 0) << page << rewrite.err;
        EXPECT_TRUE(rewrite.out == Slurp(page)) << page.filename() << ": have\n" << rewrite.out;
    }
}

TEST_F(ToolTest, RewriteGivesBackAPageThatIsNoTextAtAll)
{
    // The byte 0xE9 followed by a quote is not valid UTF-8, and the loop then appends all 256 byte
    // values, NUL included. Any decoding, line end conversion or cut at a NUL would change the
    // result.
    std::string bytes = "<map name=m><area href=\"caf\xE9\"></map>";  // Windows-1252
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    const RunResult result = Run("rewrite " + Write("binary.htm", bytes));
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out == bytes);
}

TEST_F(ToolTest, MapsJsonOfAPageWithoutMapsIsAnEmptyList)
{
    // JSON output must remain a valid document, so "no maps" is an empty array here, while plain
    // maps prints nothing.
    const RunResult result = Run("maps --json " + Write("plain.htm", "<p>nothing</p>"));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "[]\n");
}

}  // namespace
