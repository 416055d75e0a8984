/*
 * Reads maps out of HTML text, edits them through their documents, writes them back into the same
 * text and compares the result byte for byte. Read gives each map found a document of its own, and
 * All hands their records to WriteBackMaps. That call also updates the records to match the page
 * it returns, so a second write-back must change nothing. Areas are numbered from 1 in the helpers
 * here but from 0 in the documents. The pages come from the pattern files, from literals and from
 * seeded random mixtures of the patterns.
 */
#include "model/MapWriteBack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/AreaTagParser.h"
#include "model/HtmlMapReader.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"
#include "model/PageMapScan.h"

namespace {

namespace fs = std::filesystem;

// Each map in a document of its own, as a map window holds it.
struct ReadPage {
    std::vector<std::unique_ptr<MapDocument>> maps;
    // The pointers are borrowed and valid only while this ReadPage lives. They are not const even
    // though the method is, because WriteBackMaps updates the records it is given.
    std::vector<ImageMap*> All() const
    {
        std::vector<ImageMap*> all;
        for (const auto& map : maps)
            all.push_back(&map->Record());
        return all;
    }
};

ReadPage Read(std::string_view text)
{
    ReadPage page;
    OpenMapsFromHtmlText(text, "/site/page.htm", [&](std::unique_ptr<ImageMap> found) {
        page.maps.push_back(std::make_unique<MapDocument>());
        // The map is moved into the document and counts as written from then on, so only a test's
        // own edits mark it changed.
        page.maps.back()->Adopt(std::move(*found));
    });
    return page;
}

MapArea ShapedAreaForTest()
{
    MapArea area;
    area.shape = AreaShape::Rect;
    area.bounds = {0, 0, 5, 5};
    return area;
}

// Area n (from 1) of a map read.
const MapArea& AreaOf(const MapDocument& map, int n)
{
    // n counts from 1, so 1 is element 0. A number out of range, 0 included, makes at() throw
    // instead of reading past the list.
    return map.Map().Areas().at(size_t(n - 1));
}

// The area's links with url, stored through the document.
void SetUrl(MapDocument& map, int n, const std::string& url)
{
    // Starts from a copy of the whole area, so alt, target and the other links keep their values
    // and only the url differs.
    MapArea links = AreaOf(map, n);
    links.url = url;
    map.SetLinks(size_t(n - 1), links);
}

std::string Slurp(const fs::path& path)
{
    // Binary mode keeps CR LF pairs as they are on every platform; the tests compare bytes, line
    // ends included.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> PatternPages()
{
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(fs::path(ZW_TEST_SOURCE_DIR) / "tests" / "pages")) {
        if (entry.path().extension() == ".htm")
            paths.push_back(entry.path());
    }
    paths.push_back(fs::path(ZW_TEST_SOURCE_DIR) / "examples" / "example.htm");
    // A directory is listed in no particular order. Sorting fixes the index of each page, which
    // the seeded random test needs to build the same pages again.
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> pages;
    for (const fs::path& path : paths)
        pages.push_back(Slurp(path));
    return pages;
}

// Changes the HREF of area `areaIndex` of map `mapIndex` and checks that the page changed in that
// tag only: the same bytes before it and after it, and the page reads back with the new HREF.
void ExpectHrefEditStaysInItsTag(const std::string& page, size_t mapIndex, int areaIndex,
                                 const std::string& what)
{
    ReadPage read = Read(page);
    // A copy taken before the edit, so that the coordinates compared at the end are those first
    // read.
    const MapArea area = AreaOf(*read.maps[mapIndex], areaIndex);
    const std::string tag = area.source.tag.str();
    const PageMaps scan = ScanPageMaps(page);
    // The scan numbers maps and areas from 0 in page order, hence the minus one for the area. The
    // check below makes sure that the span and the area read mean the same tag before anything is
    // changed.
    const ByteSpan span = scan.maps[mapIndex].areas[static_cast<size_t>(areaIndex - 1)];
    ASSERT_EQ(page.substr(span.begin, span.Size()), tag) << what;
    SetUrl(*read.maps[mapIndex], areaIndex, "changed.htm");

    const std::string edited = WriteBackMaps(page, read.All());
    // Bytes after the tag. The new tag may be longer or shorter, so the rest is compared from the
    // end: in a page of 100 bytes with the tag at 40 to 60, the last 40 bytes must match.
    const size_t tail = page.size() - span.end;
    // Without this, an edited page that came out too short would let the head and tail overlap, or
    // make the substr position below wrap around.
    ASSERT_GE(edited.size(), span.begin + tail) << what;
    EXPECT_EQ(edited.substr(0, span.begin), page.substr(0, span.begin)) << what;
    EXPECT_EQ(edited.substr(edited.size() - tail), page.substr(span.end)) << what;

    // Read afresh from the edited text, so the checks rest on what the page says and not on the
    // records in memory.
    const ReadPage again = Read(edited);
    ASSERT_EQ(again.maps.size(), read.maps.size()) << what;
    EXPECT_EQ(AreaOf(*again.maps[mapIndex], areaIndex).url, "changed.htm") << what;
    EXPECT_EQ(SourceCoords(AreaOf(*again.maps[mapIndex], areaIndex)), SourceCoords(area))
        << what << ": the outline is written as it was";
    EXPECT_EQ(again.maps[mapIndex]->Map().AreaCount(), read.maps[mapIndex]->Map().AreaCount()) << what;
    // The map's sources now say what the page holds: a second write-back changes nothing.
    EXPECT_EQ(WriteBackMaps(edited, read.All()), edited) << what;
}

TEST(MapWriteBack, UnchangedMapsGiveThePageBackByteForByte)
{
    for (const std::string& page : PatternPages()) {
        ReadPage read = Read(page);
        EXPECT_EQ(WriteBackMaps(page, read.All()), page) << page;
        // The first call may have updated the maps' records, so the same page is written with them
        // once more to show that they still fit it.
        EXPECT_EQ(WriteBackMaps(page, read.All()), page) << "and again after the first write-back:\n" << page;
    }
}

TEST(MapWriteBack, ChangingOneHrefChangesThatTagAndNothingElse)
{
    for (const std::string& page : PatternPages()) {
        // Used only to count maps and areas. The helper reads the page again for every edit, so no
        // edit builds on an earlier one.
        const ReadPage read = Read(page);
        for (size_t m = 0; m < read.maps.size(); ++m) {
            for (int a = 1; a <= read.maps[m]->Map().AreaCount(); ++a)
                ExpectHrefEditStaysInItsTag(page, m, a, page.substr(0, 60) + "... map " + std::to_string(m));
        }
    }
}

// Written back, a map counts as written, changed or not; one the page holds no element of is left
// for the caller to paste and stays changed.
TEST(MapWriteBack, WrittenBackMapsCountAsWritten)
{
    const std::string page =
        "<MAP NAME=\"a\">\n<AREA SHAPE=RECT COORDS=\"1,1,9,9\" HREF=\"a.htm\">\n</MAP>\n"
        "<MAP NAME=\"b\">\n<AREA SHAPE=RECT COORDS=\"1,1,9,9\" HREF=\"b.htm\">\n</MAP>\n";
    ReadPage read = Read(page);
    ASSERT_EQ(read.maps.size(), 2u);
    // The three maps cover three outcomes: one really edited, one flagged as changed but equal to
    // the page, and one the page does not hold.
    SetUrl(*read.maps[0], 1, "new.htm");
    read.maps[1]->Record().changedSinceWritten = true;  // changed, then changed back
    MapDocument elsewhere;
    elsewhere.Record().SetName("c");
    elsewhere.AppendArea(ShapedAreaForTest());
    std::vector<ImageMap*> maps = read.All();
    maps.push_back(&elsewhere.Record());

    // The returned page is not needed here; the test looks at the changed flags the call leaves
    // behind.
    WriteBackMaps(page, maps);

    EXPECT_FALSE(read.maps[0]->Changed()) << "its element was edited";
    EXPECT_FALSE(read.maps[1]->Changed()) << "the page holds it as it is";
    EXPECT_TRUE(elsewhere.Changed()) << "not in the page";
}

struct EditCase {
    const char* what;
    const char* page;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    void (*edit)(MapDocument& map);
    const char* want;
};

// n counts from 1 as in AreaOf, while RemoveArea counts from 0.
void DeleteArea(MapDocument& map, int32_t n)
{
    map.RemoveArea(size_t(n - 1));
}

MapArea NewRect(int32_t right, const char* url)
{
    MapArea area;
    area.shape = AreaShape::Rect;
    // A square from the origin: NewRect(5, ...) is the "0,0,5,5" in the expected pages.
    area.bounds = {0, 0, right, right};
    area.url = url;
    return area;
}

TEST(MapWriteBack, EditsGoWhereTheyBelong)
{
    // No style is passed in this test, so new tags are expected with upper-case names, a bare
    // shape word and a blank before '>'. The rest of each page keeps its own spelling and line
    // ends, such as the CR LF in the first case.
    const EditCase cases[] = {
        {"a new area goes after the last one with its indentation and line end",
         "<map name=m>\r\n  <area href=a>\r\n</map>\r\n",
         [](MapDocument& map) { map.AppendArea(NewRect(5, "n.htm")); },
         "<map name=m>\r\n  <area href=a>\r\n  <AREA SHAPE=RECT COORDS=\"0,0,5,5\" HREF=\"n.htm\" "
         ">\r\n</map>\r\n"},
        {"a new area in an empty map goes before the end tag", "<map name=m>\n</map>\n",
         [](MapDocument& map) { map.AppendArea(NewRect(5, "n.htm")); },
         "<map name=m>\n<AREA SHAPE=RECT COORDS=\"0,0,5,5\" HREF=\"n.htm\" >\n</map>\n"},
        {"a deleted area goes with its line",
         "<map name=m>\n  <area href=a>\n  <!-- keep -->\n  <area href=b>\n</map>\n",
         [](MapDocument& map) { DeleteArea(map, 1); },
         "<map name=m>\n  <!-- keep -->\n  <area href=b>\n</map>\n"},
        {"a deleted area sharing its line leaves the rest", "<map name=m><area href=a><area href=b></map>",
         [](MapDocument& map) { DeleteArea(map, 2); }, "<map name=m><area href=a></map>"},
        {"a rename changes the name's value only", "<p><MAP class=x NAME='old' id=k>\n<area href=a>\n</MAP>",
         [](MapDocument& map) {
             // Begins with the map's present header so that the other fields stay as read; a new
             // MapHeader would blank them along with setting the name.
             MapHeader header = map.Map().Header();
             header.name = "new";
             map.SetHeader(header);
         },
         "<p><MAP class=x NAME='new' id=k>\n<area href=a>\n</MAP>"},
        {"a new area in an unclosed map goes at the end", "<map name=m>\n<area href=a>",
         [](MapDocument& map) { map.AppendArea(NewRect(5, "n.htm")); },
         "<map name=m>\n<area href=a>\n<AREA SHAPE=RECT COORDS=\"0,0,5,5\" HREF=\"n.htm\" >"},
        {"a changed default area without a link leaves no tag",
         "<map name=m>\n<area shape=default href=d>\n</map>", [](MapDocument& map) { SetUrl(map, 1, ""); },
         "<map name=m>\n</map>"},
    };
    for (const EditCase& c : cases) {
        ReadPage read = Read(c.page);
        ASSERT_EQ(read.maps.size(), 1u) << c.what;
        c.edit(*read.maps[0]);
        EXPECT_EQ(WriteBackMaps(c.page, read.All()), c.want) << c.what;
    }
}

// A modern HTML style spells the tags the user changed or added; the tags nobody touched keep the
// page's own spelling, whatever style the page was written in.
TEST(MapWriteBack, ChangedAndNewAreasFollowTheStyleUntouchedOnesKeepTheirText)
{
    // The first tag is never edited and must keep its upper case and trailing blank under both
    // styles. The second has unquoted values, so respelling it is visible.
    const std::string page =
        "<map name=m>\n<AREA SHAPE=RECT COORDS=\"0,0,9,9\" HREF=\"a.htm\" ALT=\"A\" >\n"
        "<area shape=rect coords=\"1,2,3,4\" href=b.htm alt=B>\n</map>\n";
    struct Case {
        HtmlStyle style;
        const char* changed;  // area 2 with its new HREF
        const char* added;    // a new rectangle after it
    } const cases[] = {
        {HtmlStyle::Html5, "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"c.htm\" alt=\"B\">",
         "<area shape=\"rect\" coords=\"0,0,5,5\" href=\"n.htm\" alt=\"\">"},
        {HtmlStyle::Xhtml, "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"c.htm\" alt=\"B\" />",
         "<area shape=\"rect\" coords=\"0,0,5,5\" href=\"n.htm\" alt=\"\" />"},
    };
    for (const Case& c : cases) {
        ReadPage read = Read(page);
        ASSERT_EQ(read.maps.size(), 1u);
        SetUrl(*read.maps[0], 2, "c.htm");
        read.maps[0]->AppendArea(NewRect(5, "n.htm"));
        // The added area has no alternative text, yet both styles write alt="" for it. The line
        // ends between the tags stay those of the page.
        const std::string want =
            "<map name=m>\n<AREA SHAPE=RECT COORDS=\"0,0,9,9\" HREF=\"a.htm\" ALT=\"A\" >\n" +
            std::string(c.changed) + "\n" + c.added + "\n</map>\n";
        EXPECT_EQ(WriteBackMaps(page, read.All(), c.style), want) << HtmlStyleCaption(c.style);
    }
}

// An XHTML page takes the tags written into it closed as its own are, lower case and quoted, in
// every HTML style; untouched tags keep their text. Other pages take the style chosen.
TEST(MapWriteBack, AnXhtmlPageTakesChangedAndNewAreasInItsOwnSpellingInEveryStyle)
{
    const std::string xhtmlAreas =
        "<map name=\"m\">\n<area shape=\"rect\" coords=\"0,0,9,9\" href=\"a.htm\" "
        "alt=\"A\" />\n<area shape=\"rect\" coords=\"1,2,3,4\" href=\"b.htm\" alt=\"B\" "
        "/>\n</map>\n";
    // The tags expected when the page is taken as XHTML: lower case, quoted and closed with " />".
    // Cases below use this text even for a page whose own areas are written in upper case.
    const std::string spaced =
        "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"c.htm\" alt=\"B\" />\n"
        "<area shape=\"rect\" coords=\"0,0,5,5\" href=\"n.htm\" alt=\"\" />\n";
    const std::string plainAreas =
        "<map name=m>\n<AREA SHAPE=RECT COORDS=\"0,0,9,9\" HREF=\"a.htm\" ALT=\"A\">\n"
        "<AREA SHAPE=RECT COORDS=\"1,2,3,4\" HREF=\"b.htm\" ALT=\"B\">\n</map>\n";
    // The same two areas in the classic spelling. The new one has no ALT here, where the XHTML
    // form writes an empty one.
    const std::string classic =
        "<AREA SHAPE=RECT COORDS=\"1,2,3,4\" HREF=\"c.htm\" ALT=\"B\" >\n"
        "<AREA SHAPE=RECT COORDS=\"0,0,5,5\" HREF=\"n.htm\" >\n";
    const struct {
        const char* what;
        std::string before;  // the page up to its second AREA tag
        std::string after;   // the page from the end tag on
        std::string page;
        std::string written;  // what the second area and the new one become, the first kept
        bool everyStyle;      // the same whatever style is chosen (else Classic is chosen)
    } cases[] = {
        {"an XHTML doctype",
         "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n",
         "", xhtmlAreas, spaced, true},
        {"the XHTML namespace on the html tag", "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n",
         "</html>\n", xhtmlAreas, spaced, true},
        {"AREA tags closed with \"/>\" and no blank before it, no doctype", "", "",
         "<map name=\"m\">\n<area shape=\"rect\" coords=\"0,0,9,9\" href=\"a.htm\" alt=\"A\"/>\n"
         "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"b.htm\" alt=\"B\"/>\n</map>\n",
         "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"c.htm\" alt=\"B\"/>\n"
         "<area shape=\"rect\" coords=\"0,0,5,5\" href=\"n.htm\" alt=\"\"/>\n",
         true},
        {"other tags closed with \" />\", the areas not", "<p>one<br />two</p>\n", "", plainAreas, spaced,
         true},
        {"an HTML5 doctype", "<!DOCTYPE html>\n", "", plainAreas, classic, false},
        {"a \"/>\" inside a script is no tag of the page", "<script>var s = '<br/>';</script>\n", "",
         plainAreas, classic, false},
    };
    for (const auto& c : cases) {
        const std::string page = c.before + c.page + c.after;
        // Measured within c.page, so the text put before it does not shift the offset. The first
        // find gives the end of the MAP line, the second the end of the first AREA line, and one
        // more is the start of the second tag.
        const size_t second = c.page.find('\n', c.page.find('\n') + 1) + 1;  // after the first AREA line
        // The text between the second AREA tag and </map> is left out, since c.written replaces it
        // and brings its own line ends.
        const std::string want =
            c.before + c.page.substr(0, second) + c.written + c.page.substr(c.page.rfind("</map>")) + c.after;
        for (HtmlStyle style : {HtmlStyle::Classic, HtmlStyle::Html5, HtmlStyle::Xhtml}) {
            // The expected text of these cases is the classic one, so it holds only when Classic
            // is chosen. The XHTML cases go through all three styles with the same text.
            if (!c.everyStyle && style != HtmlStyle::Classic)
                continue;
            ReadPage read = Read(page);
            ASSERT_EQ(read.maps.size(), 1u) << c.what;
            SetUrl(*read.maps[0], 2, "c.htm");
            read.maps[0]->AppendArea(NewRect(5, "n.htm"));
            EXPECT_EQ(WriteBackMaps(page, read.All(), style), want)
                << c.what << ", " << HtmlStyleCaption(style);
        }
    }
}

// The IMG header a renamed map carries into an XHTML page is closed too.
TEST(MapWriteBack, TheHeaderWrittenIntoAnXhtmlPageIsClosed)
{
    const std::string page =
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"x.dtd\">\n"
        "<map name=\"m\">\n<area shape=\"rect\" coords=\"0,0,9,9\" href=\"a.htm\" alt=\"A\" />\n"
        "</map>\n";
    ReadPage read = Read(page);
    ASSERT_EQ(read.maps.size(), 1u);
    MapHeader header = read.maps[0]->Map().Header();
    header.name = "renamed";
    // The page is read as /site/page.htm, so a picture in the same directory is expected in the
    // tag as plain "pic.gif".
    header.imageFile = "/site/pic.gif";
    read.maps[0]->SetHeader(header);
    // Set on the record directly, after SetHeader, to state that the map's name is what changed in
    // the header.
    read.maps[0]->Record().headerChanges = HeaderChange::MapName;
    const std::string written = WriteBackMaps(page, read.All(), HtmlStyle::Classic);
    // The leading line end in the searched text requires the IMG tag to start a line, right before
    // the map. Classic is the style asked for, but the tag must still close with "/>" because the
    // doctype is XHTML.
    EXPECT_NE(written.find("\n<img src=\"pic.gif\" usemap=\"#renamed\" alt=\"\" />\n<map name=\"renamed\">"),
              std::string::npos)
        << written;
}

TEST(MapWriteBack, LongPolygonKeepsEveryPointWhenItsHrefChanges)
{
    // Builds 120 points (i, 2i): "0,0,1,2,2,4" and so on up to "119,238". The comma goes before
    // every point but the first.
    std::string coords;
    for (int i = 0; i < 120; ++i)
        coords += (i ? "," : "") + std::to_string(i) + "," + std::to_string(2 * i);
    const std::string page = "<map name=m><area shape=poly coords=\"" + coords + "\" href=a></map>";
    ReadPage read = Read(page);
    SetUrl(*read.maps[0], 1, "b");
    const std::string edited = WriteBackMaps(page, read.All());
    // The attribute name is searched in upper case because the tag is written anew once its href
    // changes; the page itself spells it coords.
    EXPECT_NE(edited.find("COORDS=\"" + coords + "\""), std::string::npos) << edited;
}

TEST(MapWriteBack, LongPolygonWithAMovedPointIsWrittenWithEveryPoint)
{
    std::string coords;
    for (int i = 0; i < 120; ++i)
        coords += (i ? "," : "") + std::to_string(i) + "," + std::to_string(2 * i);
    const std::string page = "<map name=m><area shape=poly coords=\"" + coords + "\" href=a></map>";
    ReadPage read = Read(page);
    // A copy of the area with one point moved. Area 1 of AreaOf is index 0 for SetGeometry.
    MapArea geometry = AreaOf(*read.maps[0], 1);
    geometry.points[0] = Point{500, 500};
    read.maps[0]->SetGeometry(0, geometry);
    const ReadPage again = Read(WriteBackMaps(page, read.All()));
    ASSERT_EQ(again.maps.size(), 1u);
    const MapArea& written = AreaOf(*again.maps[0], 1);
    // Asserted before indexing: with fewer points, reading points[119] would run past the list.
    ASSERT_EQ(written.PointCount(), 120);
    EXPECT_EQ(written.points[0], (Point{500, 500}));
    // The last point is (119, 2 * 119), so it shows that the outline was written to its end and
    // not only up to the moved point.
    EXPECT_EQ(written.points[119], (Point{119, 238}));
}

TEST(MapWriteBack, AreasBeyondTheReadersLimitStayInThePage)
{
    std::string page = "<map name=m>";
    // Three tags more than the reader takes, so the map in memory is shorter than the one in the
    // page. A write-back must not treat those three as deleted.
    for (size_t i = 0; i < kMaxAreasPerRead + 3; ++i)
        page += "<area>";
    page += "</map>";
    ReadPage read = Read(page);
    // An edit is needed here, since an unchanged map would give the page back without any tag
    // being rewritten.
    SetUrl(*read.maps[0], 1, "first.htm");
    const std::string edited = WriteBackMaps(page, read.All());
    const PageMaps scan = ScanPageMaps(edited);
    ASSERT_EQ(scan.maps.size(), 1u);
    EXPECT_EQ(scan.maps[0].areas.size(), kMaxAreasPerRead + 3) << "what was not read is not dropped";
}

// Random pages built from the patterns, joined by text and random line ends: written back
// unchanged they are the same page, and one HREF changed stays in its tag.
TEST(MapWriteBack, RandomPagesOfThePatternsRoundTrip)
{
    const std::vector<std::string> patterns = PatternPages();
    // The comment holds what looks like a map but must not be counted as one. The empty string
    // sets two pages directly side by side, and the lone CR covers the third kind of line end.
    const char* glue[] = {"\n", "\r\n", "\r", " ", "<p>text</p>\n", "<!-- <map name=x> -->", ""};
    // A fixed seed gives the same sequence on every run, so a failing round can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        std::string page;
        const int parts = 1 + static_cast<int>(random() % 5);
        for (int i = 0; i < parts; ++i) {
            page += patterns[random() % patterns.size()];
            page += glue[random() % std::size(glue)];
        }
        ReadPage read = Read(page);
        // Asserted, so the test stops at the first page that does not come back unchanged and
        // prints that page.
        ASSERT_EQ(WriteBackMaps(page, read.All()), page) << "round " << round << ":\n" << page;
        // Map index from 0 and area number from 1, the form ExpectHrefEditStaysInItsTag takes.
        std::vector<std::pair<size_t, int>> areas;
        for (size_t m = 0; m < read.maps.size(); ++m) {
            for (int a = 1; a <= read.maps[m]->Map().AreaCount(); ++a)
                areas.emplace_back(m, a);
        }
        // Without areas there is nothing to edit, and the remainder below would divide by zero.
        if (areas.empty())
            continue;
        const auto [m, a] = areas[random() % areas.size()];
        ExpectHrefEditStaysInItsTag(page, m, a, "round " + std::to_string(round));
    }
}

}  // namespace
