/*
 * Writes page files into a temporary folder, has the reader open their maps and checks the
 * ImageMap objects it hands over. In the usual path, Open stores the bytes as page.htm,
 * OpenMapsFromHtmlFile passes the maps it finds to a RecordingWindows, and the adopted maps come
 * back in that order. Tests that need a refusal, a report or a reload call the reader themselves
 * with a RecordingWindows of their own. Several tests send the maps on through WriteImgHeader and
 * WriteMapBlock, so that reader and writer are held to the same text.
 */
#include "model/HtmlMapReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "WorkedExample.h"
#include "model/AppSettings.h"
#include "model/AreaTagParser.h"
#include "model/HtmlMapWriter.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"
#include "model/TextLimits.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the shell: each map handed over is adopted by a window's own record, as a new
// map window does.
struct RecordingWindows {
    // The function returned keeps a pointer to this object, so the object must stay where it is
    // and outlive the calls made through it.
    MapWindowCreator Creator()
    {
        return [this](std::unique_ptr<ImageMap> map) {
            // The map handed in is moved from and ends with the parameter. What the tests look at
            // is the adopted map, which the list owns.
            windows.push_back(std::make_unique<ImageMap>(MapDocument::Adopted(std::move(*map))));
        };
    }
    std::vector<std::unique_ptr<ImageMap>> windows;
};

class HtmlMapReaderTest : public TempFolderTest {
protected:
    // Reads bytes as "Open Html File" does and answers the maps in the order their windows opened.
    std::vector<std::unique_ptr<ImageMap>> Open(const std::string& bytes)
    {
        // The list holds unique_ptr elements and cannot be copied, and a plain return does not
        // move a member of a local object, so the return below needs its std::move.
        RecordingWindows shell;
        // An ASSERT cannot stand here, since it returns no value from a function that owes one.
        // After a failure the caller still gets whatever was recorded, so tests check the size
        // before they index.
        EXPECT_TRUE(OpenMapsFromHtmlFile(Write("page.htm", bytes), shell.Creator()));
        return std::move(shell.windows);
    }

    // A page file of one IMG line inside the folder whose path is exactly `characters` long,
    // the folder names made of `filler` (one character).
    std::string PathOfLength(size_t characters, const std::string& filler)
    {
        const std::string fileName = "/page.htm";
        const size_t base = folder.string().size() + fileName.size();  // ASCII
        // The subtraction is unsigned and would wrap if the temporary folder and file name were
        // already longer than the length asked for. What remains is shared by the folder names and
        // the slash before each of them.
        const size_t rest = characters - base;
        // Folder names of at most 100 characters, each after its '/'.
        const size_t folders = (rest + 100) / 101;
        fs::path path = folder;
        // The slashes are taken off first, leaving the characters for the names. With a folder
        // path of 40 characters and a target of 260, base is 49, rest 211, folders 311 / 101 = 3
        // and left 208.
        size_t left = rest - folders;
        for (size_t i = 0; i < folders; ++i) {
            // Dividing what is left by the folders still to come spreads the remainder without
            // losing a character: 208 over three folders gives 69, 69 and 70. With the three
            // slashes that makes the 211 needed.
            const size_t length = left / (folders - i);
            std::string name;
            // The length counts characters, so a filler of two bytes is appended whole each time.
            // A name of 100 such characters takes 200 bytes, still within the 255 that Linux file
            // systems commonly allow.
            for (size_t k = 0; k < length; ++k)
                name += filler;
            path /= name;
            left -= length;
        }
        fs::create_directories(path);
        const std::string file = (path / "page.htm").string();
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned. PagePathLongerThanHtmlFileHoldsOpensNothing
        // compares the file with this same text; change both together.
        std::ofstream(file, std::ios::binary) << "<IMG SRC=\"a.gif\" USEMAP=\"#m\" >\n<MAP NAME=m></MAP>\n";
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
    for (const MapArea& area : map.Areas())
        shapes.push_back(area.shape);
    return shapes;
}

TEST_F(HtmlMapReaderTest, WorkedExampleReadsBackAndWritesTheSameLines)
{
    {
        auto maps = Open(WorkedExampleText());
        ASSERT_EQ(maps.size(), 1u);
        ImageMap& map = *maps[0];
        EXPECT_EQ(map.name, "nav");
        EXPECT_EQ(map.imageFile, "img/nav.gif");
        // The SRC stays whole in imageFile and the location stays empty. The writer joins the two,
        // so it gives img/nav.gif back.
        EXPECT_EQ(map.imageLocation, "");
        EXPECT_EQ(map.htmlFile, (folder / "page.htm").string());
        // This must stop the test on failure, because the loop and the checks after it index four
        // areas.
        ASSERT_EQ(map.AreaCount(), 4);

        const auto want = MakeWorkedExampleMap();
        for (int n = 1; n <= 4; ++n) {
            const MapArea& have = map.Areas()[size_t(n - 1)];
            const MapArea& expected = want->Areas()[size_t(n - 1)];
            EXPECT_EQ(have.shape, expected.shape) << "area " << n;
            EXPECT_EQ(have.url, expected.url) << "area " << n;
            EXPECT_EQ(have.alt, expected.alt) << "area " << n;
            EXPECT_EQ(have.title, expected.title) << "area " << n;
            EXPECT_EQ(have.target, expected.target) << "area " << n;
            // Text left over in other would be written before the closing bracket the next time,
            // and the lines would no longer match.
            EXPECT_EQ(have.other, "") << "area " << n;
        }
        const MapArea& circle = map.Areas()[1];
        EXPECT_EQ(circle.radius, 30);
        // The box is the centre less and plus the radius: 180,40 with 30 gives 150 to 210 across
        // and 10 to 70 down.
        EXPECT_EQ(circle.bounds, (Rect{150, 10, 210, 70}));
        EXPECT_EQ(map.Areas()[0].bounds, (Rect{10, 20, 110, 70}));
        const MapArea& poly = map.Areas()[2];
        ASSERT_EQ(poly.PointCount(), 3);
        EXPECT_EQ(poly.points[2], (Point{260, 70}));

        // Both writers append to the string, so the header has to be written first to stand above
        // the block.
        std::string again;
        WriteImgHeader(map, again);
        WriteMapBlock(map, again);
        EXPECT_EQ(again, WorkedExampleText());
    }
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
    // The paragraph after the end tag contains the word area, so the count also shows that plain
    // text there is not taken for a third area.
    ASSERT_EQ(map.AreaCount(), 2) << "the block must end at </map>";
    const MapArea& rect = map.Areas()[0];
    EXPECT_EQ(rect.bounds, (Rect{1, 2, 30, 40}));
    EXPECT_EQ(rect.url, "a.htm");
    EXPECT_EQ(rect.alt, "A");
    EXPECT_EQ(rect.other, "");
    // The spaces after the commas do not disturb the numbers: centre 50,50 and radius 10 give 40
    // to 60 both ways.
    EXPECT_EQ(map.Areas()[1].bounds, (Rect{40, 40, 60, 60}));
}

TEST_F(HtmlMapReaderTest, FilesThatCannotBeReadOpenNothing)
{
    RecordingWindows shell;
    EXPECT_FALSE(OpenMapsFromHtmlFile((folder / "missing.htm").string(), shell.Creator()));
    EXPECT_FALSE(OpenMapsFromHtmlFile(folder.string(), shell.Creator())) << "a directory";
    // The predicate says that no map is open yet, so the lack of windows comes from the failed
    // read and not from skipped maps.
    EXPECT_FALSE(ReloadMapsFromHtmlFile((folder / "missing.htm").string(), shell.Creator(),
                                        [](const ImageMap&) { return false; }));
    EXPECT_TRUE(shell.windows.empty());
    // Open itself expects the read to succeed. A page that can be read but holds no map is
    // therefore a success without windows, unlike a missing file, which answers false.
    EXPECT_TRUE(Open("").empty()) << "an empty file";
    EXPECT_TRUE(Open("<HTML><BODY>no maps</BODY></HTML>\n").empty());
}

// A page whose path is longer than htmlFile holds would open its maps on a cut path, naming
// another file that the closing exchange would then write: such a page opens nothing, like an
// unreadable one. The length counts characters, not bytes.
TEST_F(HtmlMapReaderTest, PagePathLongerThanHtmlFileHoldsOpensNothing)
{
    // 260 characters is the longest path accepted and 261 the first one refused. The second pair
    // uses a character of two UTF-8 bytes, so a limit counted in bytes would already refuse the
    // 260 case.
    const struct {
        size_t characters;
        const char* filler;  // one character, repeated in the folder names
        bool opens;
    } cases[] = {{260, "a", true}, {261, "a", false}, {260, "\xc3\xa9", true}, {261, "\xc3\xa9", false}};
    const std::string page = "<IMG SRC=\"a.gif\" USEMAP=\"#m\" >\n<MAP NAME=m></MAP>\n";
    for (const auto& c : cases) {
        const std::string path = PathOfLength(c.characters, c.filler);
        ASSERT_EQ(CountCharacters(path), c.characters) << path;
        // Shows that the file exists under the long path with its whole text, so a refusal at 261
        // is the reader's own and not a failed creation of the file.
        ASSERT_TRUE(Slurp(path) == page) << "the page is not at " << path;
        RecordingWindows shell;
        EXPECT_EQ(bool(OpenMapsFromHtmlFile(path, shell.Creator())), c.opens)
            << c.characters << " x " << c.filler;
        EXPECT_EQ(bool(ReloadMapsFromHtmlFile(path, shell.Creator(), [](const ImageMap&) { return false; })),
                  c.opens)
            << c.characters << " x " << c.filler;
        // Open and reload report to the same shell, and the reload predicate calls nothing open,
        // so an accepted path leaves one window from each.
        ASSERT_EQ(shell.windows.size(), c.opens ? 2u : 0u) << c.characters << " x " << c.filler;
        for (const auto& map : shell.windows)
            EXPECT_EQ(map->htmlFile, path) << "have a cut path, want the page's whole";
    }
}

TEST_F(HtmlMapReaderTest, BinaryBytesAreReadAsText)
{
    std::string bytes;
    // Since 131 is odd, 256 steps in a row give all 256 byte values once, starting 7, 138, 13. The
    // 4096 steps hold each value 16 times, the zero byte included, and the same run is put before
    // and after the map.
    for (int i = 0; i < 4096; ++i)
        bytes += static_cast<char>((i * 131 + 7) % 256);
    const std::string withMap = bytes + "\n<IMG SRC=\"a.gif\" USEMAP=\"#m\" >\n<MAP NAME=\"m\">\n" +
                                "<AREA SHAPE=RECT COORDS=\"0,0,1,1\" ALT=\"caf\xE9\">\n</MAP>\n" + bytes;
    const auto maps = Open(withMap);
    ASSERT_EQ(maps.size(), 1u);
    ASSERT_EQ(maps[0]->AreaCount(), 1);
    // The single byte E9 is an accented e in Windows-1252 and is kept as the UTF-8 pair C3 A9.
    EXPECT_EQ(maps[0]->Areas()[0].alt, "caf\xC3\xA9") << "a file that is not UTF-8 is read as Windows-1252";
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
    // Both maps go through the writer, so the comparison covers the name and the whole of the area
    // lines, whatever line ends the page read had.
    WriteMapBlock(*maps[0], a);
    WriteMapBlock(*lfMaps[0], b);
    EXPECT_EQ(a, b);
}

TEST_F(HtmlMapReaderTest, NameHoldingAreaReadsBackWithoutAnExtraArea)
{
    // The start comment the writer puts into every block names the map; a name holding "area" must
    // not make that comment an area of its own, and the page must survive being read and written.
    for (const char* name : {"mainarea", "AREA51", "area_shape=rect"}) {
        ImageMap written;
        written.name = name;
        written.imageFile = "pic.gif";
        MapArea rect = ShapedArea(AreaShape::Rect, {1, 2, 3, 4});
        rect.SetUrl("r.htm");
        // MapOf builds a map from the listed areas and takes the name from the map passed second,
        // so the fields have to be filled in before this call.
        written = MapOf({rect}, written);
        std::string page;
        WriteImgHeader(written, page);
        WriteMapBlock(written, page);

        std::string text = page;
        // Round one reads what the writer made, and round two reads what was written from that
        // reading. Both are compared with the first page, so a change that builds up slowly is
        // caught too.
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

TEST_F(HtmlMapReaderTest, EveryMapElementOpensInFileOrderWithThePictureOfTheFirstTagNamingIt)
{
    // Map b stands before the tag naming it, two tags name map a, and map c has only an id and
    // takes its picture from the data of an object. The windows follow the order of the map
    // elements, not that of the pictures.
    const auto maps = Open(
        "<MAP NAME=\"b\"><AREA SHAPE=RECT COORDS=\"0,0,2,2\"></MAP>\n"  // before its IMG
        "<IMG SRC=\"a.gif\" USEMAP=\"#A\">\n"                           // any letter case
        "<input type=image src=\"b.gif\" usemap=#b>\n"
        "<IMG SRC=\"a2.gif\" USEMAP=\"#a\">\n"
        "<MAP NAME=\"a\"><AREA SHAPE=CIRCLE COORDS=\"5,5,5\"><AREA SHAPE=POLY COORDS=\"0,0,4,0,0,4\"></MAP>\n"
        "<map id=\"c\"></map><object data=\"c.png\" usemap=\"#c\"></object>\n"
        "<map name=\"lonely\"></map>\n"
        "<AREA SHAPE=RECT COORDS=\"9,9,9,9\">\n");  // outside every map: no area
    EXPECT_EQ(Names(maps), (std::vector<std::string>{"b", "a", "c", "lonely"}));
    EXPECT_EQ(maps[0]->imageFile, "b.gif");
    // USEMAP #A matches map a in spite of the letter case and stands first, so a.gif wins over the
    // later a2.gif.
    EXPECT_EQ(maps[1]->imageFile, "a.gif");
    EXPECT_EQ(maps[2]->imageFile, "c.png");
    EXPECT_EQ(maps[3]->imageFile, "") << "a map no tag names opens without a picture";
    EXPECT_EQ(Shapes(*maps[1]), (std::vector<AreaShape>{AreaShape::Circle, AreaShape::Poly}));
    EXPECT_EQ(Shapes(*maps[0]), (std::vector<AreaShape>{AreaShape::Rect}));
    for (const auto& map : maps)
        EXPECT_EQ(map->blockName, map->name) << "the element read carries the name read";
}

TEST_F(HtmlMapReaderTest, TwoMapsOfOneNameBothOpenTheSecondTitledApart)
{
    const auto maps = Open(
        "<img src=a.gif usemap=#m><map name=m><area href=1></map>\n"
        "<MAP NAME=M><area href=2><area href=3></MAP>\n");
    ASSERT_EQ(maps.size(), 2u);
    // The names m and M count as one name, so only the ordinal tells these maps apart. Ordinal 0
    // gets a plain title, while ordinal 1 is shown as (2).
    EXPECT_EQ(maps[0]->source.ordinal, 0u);
    EXPECT_EQ(maps[1]->source.ordinal, 1u);
    EXPECT_EQ(maps[1]->AreaCount(), 2);
    EXPECT_EQ(MapWindowTitle(*maps[0]), "m - page.htm");
    EXPECT_EQ(MapWindowTitle(*maps[1]), "M (2) - page.htm");
    EXPECT_FALSE(SameMapOfPage(*maps[0], *maps[1]));
}

TEST_F(HtmlMapReaderTest, ValuesReadFromAPageKeepTheirWholeText)
{
    // These values are longer than those an edited area puts into a tag. The URL has 421
    // characters against the 260 that come through SetUrl, and the polygon 120 points against a
    // MaxPoints of 50.
    const std::string name(70, 'n');
    const std::string src(300, 's');
    const std::string url = "https://example.com/?" + std::string(400, 'q');
    std::string coords;
    // Point i is i,2i, so the list begins 0,0,1,2,2,4 and ends 119,238.
    for (int i = 0; i < 120; ++i)
        coords += (i ? "," : "") + std::to_string(i) + "," + std::to_string(i * 2);
    const auto maps = Open("<IMG SRC=\"" + src + "\" USEMAP=\"#" + name + "\">\n<MAP NAME=\"" + name +
                           "\">\n<AREA SHAPE=POLY COORDS=\"" + coords + "\" HREF=\"" + url + "\">\n</MAP>\n");
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0]->name, name);
    EXPECT_EQ(maps[0]->imageFile, src);
    ASSERT_EQ(maps[0]->AreaCount(), 1);
    const MapArea& poly = maps[0]->Areas()[0];
    EXPECT_EQ(poly.url, url);
    EXPECT_EQ(SourceCoords(poly), coords) << "every point stays in the source";
    EXPECT_EQ(poly.PointCount(), 120) << "a polygon read keeps every point";
    const std::optional<std::string> tag = FormatAreaTag(maps[0]->Areas()[0]);
    ASSERT_TRUE(tag.has_value());
    EXPECT_NE(tag->find("COORDS=\"" + coords + "\""), std::string::npos) << "the copy keeps all 120 points";
}

TEST_F(HtmlMapReaderTest, PageOfTenThousandMapsReadsEachMapOnce)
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
    EXPECT_EQ(maps[9999]->name, "m9999");
    EXPECT_EQ(maps[9999]->imageFile, "m9999.gif");
    ASSERT_EQ(maps[9999]->AreaCount(), 1);
    // The right edge is the map's own number, so 9999 shows that the last map got its own area and
    // not a neighbour's.
    EXPECT_EQ(maps[9999]->Areas()[0].bounds, (Rect{0, 0, 9999, 9}));
    EXPECT_EQ(maps[1]->AreaCount(), 1) << "m1 is matched whole, never inside m10";
}

TEST_F(HtmlMapReaderTest, PageBeyondTheLimitsSaysWhatWasLeftOut)
{
    std::string page = "<MAP NAME=\"x\">\n";
    // The limit is for the whole page and not for one map: x uses it up, and nothing remains for
    // the area of y.
    for (size_t i = 0; i < kMaxAreasPerRead + 5; ++i)
        page += "<AREA>";
    page += "</MAP><MAP NAME=y><AREA></MAP>\n";
    RecordingWindows shell;
    const PageReadReport report = OpenMapsFromHtmlText(page, "/p.htm", shell.Creator());
    ASSERT_EQ(shell.windows.size(), 2u);
    EXPECT_EQ(static_cast<size_t>(shell.windows[0]->AreaCount()), kMaxAreasPerRead);
    EXPECT_EQ(shell.windows[1]->AreaCount(), 0);
    // Five areas of x and the one of y are left out. Both maps still open, y without any area.
    EXPECT_EQ(report.areasLeftOut, 6u);
    EXPECT_EQ(shell.windows[0]->source.areasRead, kMaxAreasPerRead);
}

TEST_F(HtmlMapReaderTest, ReloadSkipsMapsWhoseWindowShowsTheSameElement)
{
    const std::string path =
        Write("site.html", "<map name=nav><area></map><map name=top></map><map name=NAV></map>");
    {
        RecordingWindows first;
        ASSERT_TRUE(OpenMapsFromHtmlFile(path, first.Creator()));
        ASSERT_EQ(first.windows.size(), 3u);
        RecordingWindows second;
        // The predicate alone decides what is skipped. It knows only the first nav, so top opens
        // again although the first shell holds it too. NAV has the same page and, letter case
        // aside, the same name, and must still count as another map.
        const auto isOpen = [&](const ImageMap& map) { return SameMapOfPage(map, *first.windows[0]); };
        EXPECT_TRUE(ReloadMapsFromHtmlFile(path, second.Creator(), isOpen));
        EXPECT_EQ(Names(second.windows), (std::vector<std::string>{"top", "NAV"}))
            << "the second nav is another element";
    }
}

}  // namespace
