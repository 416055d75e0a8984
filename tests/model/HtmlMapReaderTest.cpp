#include "model/HtmlMapReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/AppSettings.h"
#include "model/HtmlMapWriter.h"
#include "model/ImageMap.h"
#include "model/TextLimits.h"
#include "TempFolder.h"
#include "WorkedExample.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the shell: each map handed over is adopted by a window's own record, as a new
// map window does.
struct RecordingWindows {
    MapWindowCreator Creator()
    {
        return [this](std::unique_ptr<ImageMap> map) {
            auto own = std::make_unique<ImageMap>();
            own->Adopt(std::move(map));
            windows.push_back(std::move(own));
        };
    }
    std::vector<std::unique_ptr<ImageMap>> windows;
};

class HtmlMapReaderTest : public TempFolderTest {
protected:
    // Reads bytes as "Open Html File" does and answers the maps in the order their windows opened.
    std::vector<std::unique_ptr<ImageMap>> Open(const std::string& bytes)
    {
        RecordingWindows shell;
        EXPECT_TRUE(OpenMapsFromHtmlFile(Write("page.htm", bytes), shell.Creator()));
        return std::move(shell.windows);
    }

    // A page file of one IMG line inside the folder whose path is exactly `characters` long,
    // the folder names made of `filler` (one character).
    std::string PathOfLength(size_t characters, const std::string& filler)
    {
        const std::string fileName = "/page.htm";
        const size_t base = folder.string().size() + fileName.size();  // ASCII
        const size_t rest = characters - base;
        // Folder names of at most 100 characters, each after its '/'.
        const size_t folders = (rest + 100) / 101;
        fs::path path = folder;
        size_t left = rest - folders;
        for (size_t i = 0; i < folders; ++i) {
            const size_t length = left / (folders - i);
            std::string name;
            for (size_t k = 0; k < length; ++k)
                name += filler;
            path /= name;
            left -= length;
        }
        fs::create_directories(path);
        const std::string file = (path / "page.htm").string();
        std::ofstream(file, std::ios::binary) << "<IMG SRC=\"a.gif\" USEMAP=\"#m\" >\n";
        return file;
    }
};

std::vector<std::string> Names(const std::vector<std::unique_ptr<ImageMap>>& maps)
{
    std::vector<std::string> names;
    for (const auto& map : maps)
        names.push_back(map->name);
    return names;
}

std::vector<AreaShape> Shapes(const ImageMap& map)
{
    std::vector<AreaShape> shapes;
    for (MapArea* area : map.areas)
        shapes.push_back(area->shape);
    return shapes;
}

TEST_F(HtmlMapReaderTest, WorkedExampleReadsBackAndWritesTheSameLines)
{
    const int32_t before = MapArea::LiveCount();
    {
        auto maps = Open(WorkedExampleText());
        ASSERT_EQ(maps.size(), 1u);
        ImageMap& map = *maps[0];
        EXPECT_EQ(map.name, "nav");
        EXPECT_EQ(map.imageFile, "img/nav.gif");
        EXPECT_EQ(map.imageLocation, "");
        EXPECT_EQ(map.htmlFile, (folder / "page.htm").string());
        ASSERT_EQ(map.AreaCount(), 4);

        const auto want = MakeWorkedExampleMap();
        for (int n = 1; n <= 4; ++n) {
            const MapArea& have = *map.areas.GoTo(n);
            const MapArea& expected = *want->areas.GoTo(n);
            EXPECT_EQ(have.shape, expected.shape) << "area " << n;
            EXPECT_EQ(have.url, expected.url) << "area " << n;
            EXPECT_EQ(have.alt, expected.alt) << "area " << n;
            EXPECT_EQ(have.title, expected.title) << "area " << n;
            EXPECT_EQ(have.target, expected.target) << "area " << n;
            EXPECT_EQ(have.other, "") << "area " << n;
            EXPECT_EQ(have.settings, &appSettings) << "area " << n;
        }
        const MapArea& circle = *map.areas.GoTo(2);
        EXPECT_EQ(circle.radius, 30);
        EXPECT_EQ(circle.bounds, (Rect{150, 10, 210, 70}));
        EXPECT_EQ(map.areas.GoTo(1)->bounds, (Rect{10, 20, 110, 70}));
        const MapArea& poly = *map.areas.GoTo(3);
        ASSERT_EQ(poly.pointCount, 3);
        EXPECT_EQ(poly.points[2], (Point{260, 70}));

        std::string again;
        WriteImgHeader(map, again);
        WriteMapBlock(map, again);
        EXPECT_EQ(again, WorkedExampleText());
    }
    EXPECT_EQ(MapArea::LiveCount(), before);
}

TEST_F(HtmlMapReaderTest, EveryImgLineYieldsOneMapInFileOrder)
{
    const auto maps = Open(
        "<MAP NAME=\"b\">\n<AREA SHAPE=RECT COORDS=\"0,0,2,2\">\n</MAP>\n"   // a block before its IMG
        "<IMG SRC=\"a.gif\" USEMAP=\"#a\" >\n"
        "<IMG SRC=\"b.gif\" usemap=\"#b\" >\n"
        "<IMG SRC=\"a2.gif\" USEMAP=\"#a\" >\n"
        "<IMG SRC=\"x.gif\" UseMap=\"#x\" >\n"   // neither spelling: not an IMG line
        "<MAP NAME=\"a\">\n<AREA SHAPE=CIRCLE COORDS=\"5,5,5\">\n<AREA SHAPE=POLY COORDS=\"0,0,4,0,0,4\">\n</MAP>\n");
    EXPECT_EQ(Names(maps), (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(maps[0]->imageFile, "a.gif");
    EXPECT_EQ(maps[2]->imageFile, "a2.gif");
    EXPECT_EQ(Shapes(*maps[0]), (std::vector<AreaShape>{AreaShape::Circle, AreaShape::Poly}));
    EXPECT_EQ(Shapes(*maps[1]), (std::vector<AreaShape>{AreaShape::Rect}));
    EXPECT_EQ(maps[2]->AreaCount(), 2) << "a second IMG line for the same map reads the block again";
    for (const auto& map : maps)
        EXPECT_EQ(map->blockName, map->name) << "the block read carries the name read";
}

TEST_F(HtmlMapReaderTest, BlocksOfTheSameNameAddUpAndOthersAreSkipped)
{
    const auto maps = Open(
        "<IMG SRC=\"m.gif\" USEMAP=\"#m\" >\n"
        "<MAP NAME=\"m\">\n<AREA SHAPE=RECT COORDS=\"0,0,1,1\">\n</MAP>\n"
        "<MAP NAME=\"other\">\n<AREA SHAPE=CIRCLE COORDS=\"1,1,1\">\n</MAP>\n"
        "<map name=\"m\">\n<AREA SHAPE=POLY COORDS=\"0,0,4,0,0,4\">\n</MAP>\n"
        "<AREA SHAPE=RECT COORDS=\"9,9,9,9\">\n");   // outside every block
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(Shapes(*maps[0]), (std::vector<AreaShape>{AreaShape::Rect, AreaShape::Poly}));
}

TEST_F(HtmlMapReaderTest, HandWrittenIndentedLowerCaseBlockIsRead)
{
    // Mended: indentation, lower-case area lines and a lower-case end tag.
    const auto maps = Open(
        "<img src=\"pics/nav.png\" usemap=\"#nav\">\n"
        "  <map name=\"nav\">\n"
        "\t<area shape=\"rect\" coords=\"1, 2, 30, 40\" href=\"a.htm\" alt=\"A\">\n"
        "    <area shape=\"circle\" coords=\"50, 50, 10\" href=\"b.htm\">\n"
        "  </map>\n"
        "<p>A hand-written area list follows.</p>\n");
    ASSERT_EQ(maps.size(), 1u);
    ImageMap& map = *maps[0];
    EXPECT_EQ(map.imageFile, "pics/nav.png");
    ASSERT_EQ(map.AreaCount(), 2) << "the block must end at </map>";
    const MapArea& rect = *map.areas.GoTo(1);
    EXPECT_EQ(rect.bounds, (Rect{1, 2, 30, 40}));
    EXPECT_EQ(rect.url, "a.htm");
    EXPECT_EQ(rect.alt, "A");
    EXPECT_EQ(rect.other, "");
    EXPECT_EQ(map.areas.GoTo(2)->bounds, (Rect{40, 40, 60, 60}));
}

TEST_F(HtmlMapReaderTest, NamesAndPathsAreCutAtCapacity)
{
    const std::string name(70, 'n');
    const std::string src(300, 's');
    const auto maps = Open("<IMG SRC=\"" + src + "\" USEMAP=\"#" + name + "\" >\n<MAP NAME=\"" + name +
                           "\">\n<AREA SHAPE=RECT COORDS=\"0,0,1,1\">\n</MAP>\n");
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0]->name, name.substr(0, 50));
    EXPECT_EQ(maps[0]->imageFile, src.substr(0, 260));
    EXPECT_EQ(maps[0]->AreaCount(), 1);
}

TEST_F(HtmlMapReaderTest, ImgLineQuirksAreKept)
{
    struct Case {
        const char* what;
        const char* line;
        const char* name;
        const char* imageFile;
    };
    const Case cases[] = {
        {"backslash path stored whole", "<IMG SRC=\"img\\nav.gif\" USEMAP=\"#nav\" BORDER=0>\n", "nav", "img\\nav.gif"},
        {"quoted value cut at a space", "<IMG SRC=\"my pic.gif\" USEMAP=\"#m\" >\n", "m", "my"},
        {"value in the next field with a quote", "<IMG USEMAP= \"#m\" SRC=a.gif >\n", "m", ""},
        {"last field of a line without line feed is not examined", "<IMG SRC=\"a.gif\" USEMAP=\"#m\"", "", "a.gif"},
        {"no quote anywhere: parsing stops", "<IMG SRC=a.gif USEMAP=#m>\n", "", ""},
    };
    for (const Case& c : cases) {
        const auto maps = Open(c.line);
        ASSERT_EQ(maps.size(), 1u) << c.what;
        EXPECT_EQ(maps[0]->name, c.name) << c.what;
        EXPECT_EQ(maps[0]->imageFile, c.imageFile) << c.what;
    }

    auto maps = Open("<IMG SRC=\"img\\nav.gif\" USEMAP=\"#nav\" BORDER=0>\n");
    std::string header;
    WriteImgHeader(*maps[0], header);
    EXPECT_NE(header.find("SRC=\"nav.gif\""), std::string::npos) << header;
}

TEST_F(HtmlMapReaderTest, EmptyNameCollectsEveryBlockAndMissingBlockGivesNoAreas)
{
    const auto maps = Open(
        "<IMG SRC=\"a.gif\" USEMAP >\n"
        "<IMG SRC=\"b.gif\" USEMAP=\"#nowhere\" >\n"
        "<MAP NAME=\"x\">\n<AREA SHAPE=RECT COORDS=\"0,0,1,1\">\n</MAP>\n"
        "<MAP NAME=\"y\">\n<AREA SHAPE=RECT COORDS=\"0,0,1,1\">\n</MAP>\n");
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0]->name, "");
    EXPECT_EQ(maps[0]->AreaCount(), 2);
    EXPECT_EQ(maps[1]->AreaCount(), 0);
}

TEST_F(HtmlMapReaderTest, ReloadSkipsMapsWhoseWindowIsOpen)
{
    const std::string page = "<IMG SRC=\"a.gif\" USEMAP=\"#nav\" >\n<IMG SRC=\"b.gif\" USEMAP=\"#top\" >\n"
                             "<IMG SRC=\"c.gif\" USEMAP=\"#nav\" >\n<MAP NAME=\"nav\">\n"
                             "<AREA SHAPE=RECT COORDS=\"0,0,1,1\">\n</MAP>\n";
    const std::string path = Write("site.html", page);
    const int32_t before = MapArea::LiveCount();
    {
        RecordingWindows shell;
        std::vector<std::string> asked;
        const auto isOpen = [&](const std::string& title) {
            asked.push_back(title);
            return title == "nav - site.html*";   // the open window's text is modified
        };
        EXPECT_TRUE(ReloadMapsFromHtmlFile(path, shell.Creator(), isOpen));
        EXPECT_EQ(Names(shell.windows), (std::vector<std::string>{"top"}));
        EXPECT_EQ(asked, (std::vector<std::string>{"nav - site.html", "nav - site.html*", "top - site.html",
                                                   "top - site.html*", "nav - site.html", "nav - site.html*"}));
        EXPECT_EQ(MapArea::LiveCount(), before) << "skipped maps are destroyed with their areas";

        RecordingWindows fresh;
        ReloadMapsFromHtmlFile(path, fresh.Creator(), [](const std::string&) { return false; });
        EXPECT_EQ(Names(fresh.windows), (std::vector<std::string>{"nav", "top", "nav"}));

        // Each map is looked up after the windows of the maps before it were made, so a map that
        // stands twice in the page opens once.
        RecordingWindows shell2;
        ReloadMapsFromHtmlFile(path, shell2.Creator(), [&](const std::string& title) {
            for (const auto& window : shell2.windows) {
                if (MapWindowTitle(window->name, window->htmlFile) == title)
                    return true;
            }
            return false;
        });
        EXPECT_EQ(Names(shell2.windows), (std::vector<std::string>{"nav", "top"}));
    }
    EXPECT_EQ(MapArea::LiveCount(), before);
}

TEST_F(HtmlMapReaderTest, FilesThatCannotBeReadOpenNothing)
{
    RecordingWindows shell;
    EXPECT_FALSE(OpenMapsFromHtmlFile((folder / "missing.htm").string(), shell.Creator()));
    EXPECT_FALSE(OpenMapsFromHtmlFile(folder.string(), shell.Creator())) << "a directory";
    EXPECT_FALSE(ReloadMapsFromHtmlFile((folder / "missing.htm").string(), shell.Creator(),
                                        [](const std::string&) { return false; }));
    EXPECT_TRUE(shell.windows.empty());
    EXPECT_TRUE(Open("").empty()) << "an empty file";
    EXPECT_TRUE(Open("<HTML><BODY>no maps</BODY></HTML>\n").empty());
}

// A page whose path is longer than htmlFile holds would open its maps on a cut path, naming
// another file that the closing exchange would then write: such a page opens nothing, like an
// unreadable one. The length counts characters, not bytes.
TEST_F(HtmlMapReaderTest, PagePathLongerThanHtmlFileHoldsOpensNothing)
{
    const struct {
        size_t characters;
        const char* filler;  // one character, repeated in the folder names
        bool opens;
    } cases[] = {{260, "a", true}, {261, "a", false}, {260, "\xc3\xa9", true}, {261, "\xc3\xa9", false}};
    const std::string page = "<IMG SRC=\"a.gif\" USEMAP=\"#m\" >\n";
    for (const auto& c : cases) {
        const std::string path = PathOfLength(c.characters, c.filler);
        ASSERT_EQ(CountCharacters(path), c.characters) << path;
        ASSERT_TRUE(Slurp(path) == page) << "the page is not at " << path;
        RecordingWindows shell;
        EXPECT_EQ(OpenMapsFromHtmlFile(path, shell.Creator()), c.opens) << c.characters << " x " << c.filler;
        EXPECT_EQ(ReloadMapsFromHtmlFile(path, shell.Creator(), [](const std::string&) { return false; }), c.opens)
            << c.characters << " x " << c.filler;
        ASSERT_EQ(shell.windows.size(), c.opens ? 2u : 0u) << c.characters << " x " << c.filler;
        for (const auto& map : shell.windows)
            EXPECT_EQ(map->htmlFile, path) << "have a cut path, want the page's whole";
    }
}

TEST_F(HtmlMapReaderTest, BinaryBytesAreReadAsText)
{
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes += static_cast<char>((i * 131 + 7) % 256);
    const std::string withMap = bytes + "\n<IMG SRC=\"a.gif\" USEMAP=\"#m\" >\n<MAP NAME=\"m\">\n" +
                                "<AREA SHAPE=RECT COORDS=\"0,0,1,1\" ALT=\"caf\xE9\">\n</MAP>\n" + bytes;
    const auto maps = Open(withMap);
    ASSERT_EQ(maps.size(), 1u);
    ASSERT_EQ(maps[0]->AreaCount(), 1);
    EXPECT_EQ(maps[0]->areas.GoTo(1)->alt, "caf\xC3\xA9") << "a file that is not UTF-8 is read as Windows-1252";
}

TEST_F(HtmlMapReaderTest, CrLfAndLfPagesReadAlike)
{
    const auto maps = Open(WorkedExampleText());
    std::string lf = WorkedExampleText();
    std::erase(lf, '\r');
    const auto lfMaps = Open(lf);
    ASSERT_EQ(maps.size(), 1u);
    ASSERT_EQ(lfMaps.size(), 1u);
    std::string a;
    std::string b;
    WriteMapBlock(*maps[0], a);
    WriteMapBlock(*lfMaps[0], b);
    EXPECT_EQ(a, b);
}

TEST_F(HtmlMapReaderTest, LongLineWithoutLineEndIsReadInPieces)
{
    // The tag starts a piece of the IMG scan; the last field of that piece (no line feed) is not read.
    std::string line(1022 * 5000, 'x');
    line += "<IMG SRC=\"a.gif\" USEMAP=\"#m\" BORDER=0>";
    line += std::string(5000000, 'y');
    const auto maps = Open(line);
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0]->name, "m");
    EXPECT_EQ(maps[0]->imageFile, "a.gif");
}

TEST_F(HtmlMapReaderTest, ImgScanReadsPiecesOf1022Characters)
{
    // The first piece ends right after the space behind USEMAP="#m", so the second one starts with
    // the next USEMAP: two IMG lines. Pieces one character shorter or longer give other maps.
    std::string first = "<IMG SRC=\"a.gif\" USEMAP=\"#m\" ";
    first.insert(0, 1022 - first.size(), 'x');
    const auto maps = Open(first + "USEMAP=\"#n\" >\n");
    EXPECT_EQ(Names(maps), (std::vector<std::string>{"m", "n"}));
}

TEST_F(HtmlMapReaderTest, BlockScanReadsPiecesOf1499Characters)
{
    // Only pieces holding AREA become areas; the second piece here starts exactly at its AREA.
    std::string first = "<AREA SHAPE=RECT COORDS=\"1,2,3,4\" ";
    first.append(1499 - first.size(), 'x');
    const auto maps = Open("<IMG SRC=\"a.gif\" USEMAP=\"#m\" >\n<MAP NAME=\"m\">\n" + first +
                           "AREA SHAPE=CIRCLE COORDS=\"5,5,5\">\n" + std::string(3000, 'y') + "\n</MAP>\n");
    ASSERT_EQ(maps.size(), 1u);
    ASSERT_EQ(Shapes(*maps[0]), (std::vector<AreaShape>{AreaShape::Rect, AreaShape::Circle}));
    EXPECT_EQ(maps[0]->areas.GoTo(1)->bounds, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(maps[0]->areas.GoTo(1)->other, std::string(1100, 'x'));
    EXPECT_EQ(maps[0]->areas.GoTo(2)->other, "AREA");
}

TEST_F(HtmlMapReaderTest, PageOfTenThousandMaps)
{
    std::string page;
    for (int i = 0; i < 10000; ++i) {
        const std::string name = "m" + std::to_string(i);
        page += "<IMG SRC=\"" + name + ".gif\" USEMAP=\"#" + name + "\" BORDER=0>\r\n<MAP NAME=\"" + name +
                "\" >\r\n<AREA SHAPE=RECT COORDS=\"0,0," + std::to_string(i) + ",9\" HREF=\"" + name +
                ".htm\" >\r\n</MAP>\r\n";
    }
    const auto maps = Open(page);
    ASSERT_EQ(maps.size(), 10000u);
    // "m1" is a substring of "m10" and so on: each map also collects the blocks whose names contain its own.
    EXPECT_EQ(maps[9999]->name, "m9999");
    ASSERT_EQ(maps[9999]->AreaCount(), 1);
    EXPECT_EQ(maps[9999]->areas.GoTo(1)->bounds, (Rect{0, 0, 9999, 9}));
    EXPECT_EQ(maps[1]->AreaCount(), 1111) << "m1, m10-m19, m100-m199, m1000-m1999";
}

}  // namespace

namespace {

TEST_F(HtmlMapReaderTest, PageThatWouldMakeMillionsOfAreasStopsAtTheLimit)
{
    // Every nameless map collects every block: 300 maps times 1000 lines would be 300 000 areas.
    std::string page = "<MAP NAME=\"x\">\n";
    for (int i = 0; i < 1000; ++i)
        page += "<AREA SHAPE=RECT COORDS=\"0,0,1,1\">\n";
    page += "</MAP>\n";
    for (int i = 0; i < 300; ++i)
        page += "<IMG SRC=\"a.gif\" USEMAP >\n";
    const auto maps = Open(page);
    size_t areas = 0;
    for (const auto& map : maps)
        areas += static_cast<size_t>(map->AreaCount());
    EXPECT_EQ(areas, kMaxAreasPerRead);
    EXPECT_EQ(maps.size(), kMaxAreasPerRead / 1000) << "the read stops once the limit is reached";
}

}  // namespace

namespace {

TEST_F(HtmlMapReaderTest, NameHoldingAreaReadsBackWithoutAnExtraArea)
{
    // The start comment the writer puts into every block names the map; a name holding "area" must
    // not make that comment an area of its own, and the page must survive being read and written.
    for (const char* name : {"mainarea", "AREA51", "area_shape=rect"}) {
        ImageMap written;
        written.name = name;
        written.imageFile = "pic.gif";
        auto rect = std::make_unique<MapArea>();
        rect->shape = AreaShape::Rect;
        rect->bounds = {1, 2, 3, 4};
        rect->SetUrl("r.htm");
        written.AppendArea(std::move(rect));
        std::string page;
        WriteImgHeader(written, page);
        WriteMapBlock(written, page);

        std::string text = page;
        for (int round = 1; round <= 2; ++round) {
            const auto maps = Open(text);
            ASSERT_EQ(maps.size(), 1u) << name;
            EXPECT_EQ(maps[0]->AreaCount(), 1) << name << " round " << round;
            std::string again;
            WriteImgHeader(*maps[0], again);
            WriteMapBlock(*maps[0], again);
            EXPECT_EQ(again, page) << name << " round " << round;
            text = again;
        }
    }
}

TEST_F(HtmlMapReaderTest, OnlyTheWritersOwnStartCommentIsPassedOver)
{
    // A hand-written comment holding AREA is still an area line, as any block line holding it is.
    const auto maps = Open(
        "<IMG SRC=\"a.gif\" USEMAP=\"#m\" >\n<MAP NAME=\"m\">\n"
        "<!-- AREA list follows -->\n"
        "<!-- Image Map (Created by Zone Wright) m starts... --><AREA SHAPE=RECT COORDS=\"1,2,3,4\">\n"
        "</MAP>\n");
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(Shapes(*maps[0]), (std::vector<AreaShape>{AreaShape::None, AreaShape::Rect}));
}

}  // namespace
