// The map checker: a table of small pages, one per kind of finding, with the finding each must give
// (and clean pages that must give none); the line numbers; the checker over a map window's record;
// the output forms.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "check/FindingOutput.h"
#include "check/MapChecker.h"
#include "check/PageChecker.h"
#include "check/RecordFacts.h"
#include "tests/model/WorkedExample.h"

namespace {

// Pictures by file name: a.gif is 100x100, wide.gif 200x100; any other cannot be found.
class FixedPictures : public PictureSizer {
public:
    // The path is noted before it is matched, so asked also holds pictures that are not found.
    // Only the end of the path counts, slash included: "/site/img/a.gif" matches, "/site/ba.gif"
    // does not.
    std::optional<PictureSize> SizeOf(const std::string& path, std::string& reason) override
    {
        asked.push_back(path);
        if (path.ends_with("/a.gif"))
            return PictureSize{100, 100};
        if (path.ends_with("/wide.gif"))
            return PictureSize{200, 100};
        reason = "cannot be found";
        return std::nullopt;
    }
    std::vector<std::string> asked;
};

constexpr const char* kImg = "<img src=\"a.gif\" usemap=\"#m\" alt=\"Map\">\n";

// A page of the usual IMG and one map m holding areas.
std::string MapPage(const std::string& areas)
{
    return std::string(kImg) + "<map name=\"m\">\n" + areas + "</map>\n";
}

// Joins the kinds with single spaces in the order they were found; no findings give "", which is
// what the clean pages expect.
std::string Kinds(const std::vector<Finding>& findings)
{
    std::string kinds;
    for (const Finding& finding : findings) {
        if (!kinds.empty())
            kinds += ' ';
        kinds += FindingKindName(finding.kind);
    }
    return kinds;
}

// The page always sits in /site, and each call has its own FixedPictures, so no lookup carries
// over from one case to the next.
std::vector<Finding> Check(const std::string& page)
{
    FixedPictures pictures;
    return CheckPageBytes(page, "/site/page.htm", &pictures);
}

struct PageCase {
    const char* what;
    std::string page;
    const char* want;  // the kinds found, in order
};

TEST(PageChecker, EachKindOfFindingFromASmallPage)
{
    // A link with its ALT text. Areas that carry it cannot give missing-alt, no-href or
    // empty-href, which leaves the one defect a row is about.
    const std::string a = "href=\"a.htm\" alt=\"A\"";
    // Some rows rest on their numbers. The circle 50,50,20 spans x 30 to 70, so neither the area
    // ending at x 50 nor the one starting there holds it alone. The area 50,50,150,150 sticks out
    // of the 100x100 picture, yet its visible part, 50 to 100, lies under the first area: two
    // findings. An edge at 100 is still inside. Map names m and M count as one name. A USEMAP of
    // "m" is reported but still marks map m as used, whereas "#nav" leaves it unused as well.
    const PageCase cases[] = {
        // Clean pages.
        {"clean rect", MapPage("<area shape=\"rect\" coords=\"0,0,10,10\" " + a + ">\n"), ""},
        {"clean, every shape and alias",
         MapPage("<area coords=\"0,0,10,10\" " + a +
                 ">\n"
                 "<AREA SHAPE=CIRC COORDS=\"50,50,10\" " +
                 a +
                 ">\n"
                 "<area shape=polygon coords=\"20,80 30,90 20,95\" " +
                 a +
                 ">\n"
                 "<area shape=default nohref>\n"),
         ""},
        {"clean, an area without a link needs no ALT", MapPage("<area coords=\"0,0,10,10\" nohref>\n"), ""},
        {"an AREA in a comment is no area", MapPage("<!-- <area coords=\"0,0,0,0\"> -->\n"), ""},
        {"areas merely overlapping",
         MapPage("<area coords=\"0,0,50,50\" " + a + "><area coords=\"40,40,60,60\" " + a + ">\n"), ""},
        {"an area exactly at the picture's edges", MapPage("<area coords=\"0,0,100,100\" " + a + ">\n"), ""},

        {"area without ALT", MapPage("<area coords=\"0,0,10,10\" href=\"a.htm\">\n"), "missing-alt"},
        {"area with an empty ALT", MapPage("<area coords=\"0,0,10,10\" href=\"a.htm\" alt=\" \">\n"),
         "missing-alt"},
        {"default area with HREF and no ALT", MapPage("<area shape=\"default\" href=\"a.htm\">\n"),
         "missing-alt"},
        {"IMG without ALT",
         "<img src=\"a.gif\" usemap=\"#m\">\n<map name=m><area coords=\"0,0,9,9\" " + a + "></map>",
         "img-missing-alt"},
        {"neither HREF nor NOHREF", MapPage("<area coords=\"0,0,10,10\" alt=\"A\">\n"), "no-href"},
        {"empty HREF", MapPage("<area coords=\"0,0,10,10\" href=\"\" alt=\"A\">\n"), "empty-href"},
        {"partly outside", MapPage("<area coords=\"90,90,120,120\" " + a + ">\n"), "outside-picture"},
        {"wholly outside", MapPage("<area shape=circle coords=\"300,300,10\" " + a + ">\n"),
         "outside-picture"},
        {"zero width", MapPage("<area coords=\"5,5,5,50\" " + a + ">\n"), "degenerate"},
        {"zero height", MapPage("<area coords=\"5,5,50,5\" " + a + ">\n"), "degenerate"},
        {"radius 0", MapPage("<area shape=circle coords=\"5,5,0\" " + a + ">\n"), "degenerate"},
        {"two distinct points", MapPage("<area shape=poly coords=\"0,0,10,10,0,0,10,10\" " + a + ">\n"),
         "degenerate"},
        {"points on one line", MapPage("<area shape=poly coords=\"0,0,10,10,20,20\" " + a + ">\n"),
         "degenerate"},
        {"polygon crossing itself", MapPage("<area shape=poly coords=\"0,0,10,10,10,0,0,10\" " + a + ">\n"),
         "degenerate"},
        {"covered by one earlier area",
         MapPage("<area coords=\"0,0,50,50\" " + a + "><area coords=\"10,10,20,20\" " + a + ">\n"),
         "unreachable"},
        {"covered by two earlier areas together",
         MapPage("<area coords=\"0,0,50,100\" " + a + "><area coords=\"50,0,100,100\" " + a +
                 "><area shape=circle coords=\"50,50,20\" " + a + ">\n"),
         "unreachable"},
        {"covered inside the picture, the rest outside it",
         MapPage("<area coords=\"0,0,100,100\" " + a + "><area coords=\"50,50,150,150\" " + a + ">\n"),
         "outside-picture unreachable"},
        {"after a default area",
         MapPage("<area shape=default " + a + "><area coords=\"0,0,10,10\" " + a + ">\n"), "after-default"},
        {"two maps of one name",
         MapPage("<area coords=\"0,0,10,10\" " + a + ">\n") + "<map name=\"M\"><area coords=\"0,0,10,10\" " +
             a + "></map>\n",
         "duplicate-map"},
        {"USEMAP naming no map", "<img src=\"a.gif\" usemap=\"#nav\" alt=\"x\">\n<map name=\"m\"></map>\n",
         "unknown-usemap unused-map"},
        {"USEMAP without its #", "<img src=\"a.gif\" usemap=\"m\" alt=\"x\">\n<map name=\"m\"></map>\n",
         "unknown-usemap"},
        {"map no IMG uses", "<map name=\"m\"><area coords=\"0,0,10,10\" " + a + "></map>\n", "unused-map"},
        {"picture that cannot be found",
         "<img src=\"gone.gif\" usemap=\"#m\" alt=\"x\">\n<map name=\"m\"></map>\n", "picture"},
        {"coordinates that are no integers", MapPage("<area coords=\"10.5,0,20,20\" " + a + ">\n"), "coords"},
        {"template code in coordinates", MapPage("<area coords=\"<?= $x ?>,0,20,20\" " + a + ">\n"),
         "coords"},
        {"too few coordinates", MapPage("<area shape=rect coords=\"0,0,10\" " + a + ">\n"), "coords"},
        {"IMG WIDTH other than the picture's",
         "<img src=\"a.gif\" usemap=\"#m\" alt=\"x\" width=\"50\" height=\"100\">\n"
         "<map name=\"m\"></map>\n",
         "img-size"},
        {"IMG WIDTH in percent",
         "<img src=\"a.gif\" usemap=\"#m\" alt=\"x\" width=\"100%\">\n<map name=\"m\"></map>\n", "img-size"},
        {"unknown SHAPE word", MapPage("<area shape=\"square\" coords=\"0,0,10,10\" " + a + ">\n"), "shape"},
    };
    // The whole list of kinds is compared, so a surplus finding fails a row just as a lacking one
    // does. EXPECT lets the remaining rows run after a failure.
    for (const PageCase& c : cases)
        EXPECT_EQ(Kinds(Check(c.page)), c.want) << c.what << "\n" << c.page;
}

TEST(PageChecker, FindingsSayWhereTheyAre)
{
    const std::string page =
        "<html>\r\n<body>\r\n"
        "<img src=\"wide.gif\"\r\n usemap=\"#nav\">\r\n"  // IMG on line 3, no ALT
        "<map name=\"nav\">\r\n"                          // line 5
        "<area shape=\"poly\" coords=\"1,2, 30,4, 50,7, 60,30, 40,50, 10,40\" href=\"p.htm\">\r\n"
        "\r<area shape=\"rect\"\r\n coords=\"0,0,300,10\" href=\"r.htm\" alt=\"R\">\r\n"  // line 7
        "</map>\r\n";
    const std::vector<Finding> findings = Check(page);
    // ASSERT, because the lines below index three findings and must not run with fewer.
    ASSERT_EQ(Kinds(findings), "img-missing-alt missing-alt outside-picture");
    EXPECT_EQ(findings[0].line, 3u);
    EXPECT_EQ(findings[0].map, "nav");
    // Areas are numbered from 1; 0 marks a finding about the IMG rather than about an area.
    EXPECT_EQ(findings[0].area, 0u);
    EXPECT_EQ(findings[1].line, 6u);
    EXPECT_EQ(findings[1].area, 1u);
    EXPECT_EQ(findings[1].shape, "poly");
    // A long coordinate list is cut after its third pair, here 3 of 6, and the message carries the
    // same short form.
    EXPECT_EQ(findings[1].coords, "1,2, 30,4, 50,7,...");
    EXPECT_EQ(
        findings[1].message,
        "map \"nav\" area 1 (poly 1,2, 30,4, 50,7,...): no ALT text: a screen reader cannot name this link");
    EXPECT_EQ(findings[2].line, 8u) << "a lone CR ends a line too";
    EXPECT_EQ(findings[2].area, 2u);
    // The picture is wide.gif, 200x100, and the rect runs to x 300. It starts at 0, so it is
    // partly and not wholly outside.
    EXPECT_EQ(findings[2].message,
              "map \"nav\" area 2 (rect 0,0,300,10): partly outside the 200x100 picture");

    // The text form is path, line, kind and message parted by colons, with a line feed at the end.
    // The path is printed as given.
    EXPECT_EQ(FindingLine("site/p.htm", findings[2]),
              "site/p.htm:8: outside-picture: map \"nav\" area 2 (rect 0,0,300,10): partly outside the "
              "200x100 picture\n");
    // The JSON form is a single object without a line feed. The quotes around the map name inside
    // the message have to be escaped.
    EXPECT_EQ(FindingJson("p.htm", findings[2]),
              "{\"file\":\"p.htm\",\"line\":8,\"kind\":\"outside-picture\",\"map\":\"nav\",\"area\":2,"
              "\"shape\":\"rect\",\"coords\":\"0,0,300,10\",\"message\":\"map \\\"nav\\\" area 2 (rect "
              "0,0,300,10): "
              "partly outside the 200x100 picture\"}");
}

TEST(PageChecker, PicturesAreLookedForBesideThePageAndURLsAreLeftAlone)
{
    FixedPictures pictures;
    const std::string page =
        "<img src=\"img/a.gif\" usemap=\"#m\" alt=\"x\"><img src=\"http://cdn/x.gif\" usemap=\"#m\" "
        "alt=\"y\">"
        "<map name=\"m\"></map>";
    EXPECT_EQ(Kinds(CheckPageBytes(page, "/site/page.htm", &pictures)), "");
    // The http picture must never reach the sizer: it would be asked for and come back as a
    // "picture" finding. The relative path is joined to the page's folder, /site.
    EXPECT_EQ(pictures.asked, (std::vector<std::string>{"/site/img/a.gif"}));
    // Both a scheme such as data: and a leading // mean a URL, which has no file. A single leading
    // slash is a file path and is kept whole, without /site before it.
    EXPECT_EQ(PictureFileOf("/site/page.htm", "data:image/gif;base64,R0"), std::nullopt);
    EXPECT_EQ(PictureFileOf("/site/page.htm", "//cdn/x.gif"), std::nullopt);
    EXPECT_EQ(PictureFileOf("/site/page.htm", "/abs/x.gif"), "/abs/x.gif");
}

TEST(PageChecker, WindowsPageAndHostileTextStayOneLineAndValidJson)
{
    // Windows-1252 "é" (0xE9) in an ALT-less area's map name, a line feed inside a value.
    const std::string page =
        std::string(kImg) +
        "<map name=\"m\xE9\"></map><map name=\"m\"><area coords=\"0,0,\n9,9\" href=x></map>";
    const std::vector<Finding> findings = Check(page);
    // The IMG names #m, so the map whose name ends in 0xE9 is the unused one. The line feed inside
    // the second map's COORDS gives no coords finding: the four numbers still read as 0,0,9,9.
    ASSERT_EQ(Kinds(findings), "unused-map missing-alt");
    EXPECT_EQ(findings[0].map, "m\xC3\xA9") << "decoded as Windows-1252";
    const std::string line = FindingLine("p", findings[1]);
    // The first line feed must also be the last character, so the one inside the coordinates
    // cannot split the output line.
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    EXPECT_EQ(JsonString("a\"\\\n\x01\xFF"), "\"a\\\"\\\\\\u000a\\u0001\xEF\xBF\xBD\"");
}

// A map window's record, checked as its page would be: the worked example's circle, polygon and
// default area have no ALT; numbers are the areas' places in the window's list.
TEST(RecordChecker, WorkedExampleAreasWithoutAlt)
{
    const auto example = MakeWorkedExampleMap();
    ImageMap header;
    header.name = example->name;
    header.imageBounds = Rect{0, 0, 320, 80};
    std::vector<MapArea> areas{MapArea{}};  // no shape: writes no line, so it is not checked
    areas.insert(areas.end(), example->Areas().begin(), example->Areas().end());
    auto map = NewMapOf(areas, header);
    std::vector<Finding> findings;
    CheckMapAreas(MapFactsOf(*map), 1, findings);
    ASSERT_EQ(Kinds(findings), "missing-alt missing-alt missing-alt");
    // The shapeless entry put in front keeps place 1 although it is not checked. The rect is
    // therefore area 2, and the circle, polygon and default area are 3, 4 and 5.
    EXPECT_EQ(findings[0].area, 3u);
    EXPECT_EQ(findings[0].message,
              "map \"nav\" area 3 (circle 180,40,30): no ALT text: a screen reader cannot name this link");
    EXPECT_EQ(findings[1].area, 4u);
    EXPECT_EQ(findings[2].area, 5u);
    EXPECT_EQ(findings[2].shape, "default");
    EXPECT_EQ(findings[0].line, 0u);

    // The picture is 320 wide: x 300 to 320 is inside and 320 to 400 beyond it. Index 1 is the
    // rect, since index 0 is the shapeless entry.
    areas[1].bounds = {300, 10, 400, 70};  // the rect, now partly beyond the picture
    // With NOHREF set, the empty URL below gives neither no-href nor empty-href, and the rect adds
    // only its outside-picture finding.
    areas[1].SetOther("NOHREF");
    areas[1].SetUrl("");
    map = NewMapOf(areas, header);
    // Emptied so that findings of the first run cannot show up in the second comparison.
    findings.clear();
    CheckMapAreas(MapFactsOf(*map), 1, findings);
    EXPECT_EQ(Kinds(findings), "outside-picture missing-alt missing-alt missing-alt");
}

}  // namespace
