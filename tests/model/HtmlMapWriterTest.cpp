/*
 * Builds image maps in memory, has the writer turn them into HTML and checks the text, line ends
 * and spaces included. The lines go three ways: into a string through WriteImgHeader and
 * WriteMapBlock, onto a clipboard, or into a whole new page. RecordingClipboard and
 * RecordingLoader stand at the ends of the last two and keep what they are given. The tests also
 * follow two fields of the map, headerChanges and changedSinceWritten, which a write that succeeds
 * updates and a refused copy leaves alone.
 */
#include "model/HtmlMapWriter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "WorkedExample.h"
#include "model/PageLoader.h"
#include "model/TextClipboard.h"

namespace {

class RecordingClipboard : public TextClipboard {
public:
    explicit RecordingClipboard(bool accepts = true) : accepts_(accepts) {}
    bool SetText(const std::string& text) override
    {
        // The text is kept before the answer is given, so a refusing clipboard also records what
        // it was offered.
        texts.push_back(text);
        return accepts_;
    }
    std::vector<std::string> texts;

private:
    bool accepts_;
};

class RecordingLoader : public PageLoader {
public:
    void LoadPage(const std::string& bytes) override { pages.push_back(bytes); }
    std::vector<std::string> pages;
};

// Areas are counted from 1 here. A number of 0 or one past the last makes at() throw instead of
// reading outside the list.
const MapArea& AreaAt(const ImageMap& map, size_t n)
{
    return map.Areas().at(n - 1);
}

TEST(HtmlMapWriter, WorkedExampleIsWrittenByteForByte)
{
    auto map = MakeWorkedExampleMap();
    // This has to be a copy: a reference would compare the areas with themselves after the write.
    const std::vector<MapArea> before = map->Areas();
    std::string text;
    WriteImgHeader(*map, text);
    WriteMapBlock(*map, text);
    EXPECT_EQ(text, WorkedExampleText());
    EXPECT_EQ(map->Areas(), before) << "writing leaves the areas as they were";
}

TEST(HtmlMapWriter, ClipboardGetsTheLinesWithoutTheLastLineEnd)
{
    auto map = MakeWorkedExampleMap();
    RecordingClipboard clipboard;
    // The flag asks for the IMG header as well, so the clipboard gets the header and block
    // together.
    EXPECT_TRUE(CopyMapToClipboard(*map, true, clipboard));
    ASSERT_EQ(clipboard.texts.size(), 1u);
    EXPECT_EQ(clipboard.texts[0], WorkedExampleText(false));
}

TEST(HtmlMapWriter, HeaderChangesBringTheHeaderBackUntilACopySucceeds)
{
    auto map = MakeWorkedExampleMap();
    // A pending change adds the header even though the copies below pass false for it.
    map->headerChanges = HeaderChange::HtmlFile;

    RecordingClipboard refusing(false);
    EXPECT_FALSE(CopyMapToClipboard(*map, false, refusing));
    EXPECT_EQ(map->headerChanges, HeaderChange::HtmlFile) << "a refused copy keeps the header pending";

    RecordingClipboard clipboard;
    CopyMapToClipboard(*map, false, clipboard);
    // rfind with position 0 can match only at the very start, so this is a test for a prefix that
    // does not search the rest of the text.
    EXPECT_EQ(clipboard.texts[0].rfind("<!-- Image Map created by Zonewright -->\r\n", 0), 0u);
    EXPECT_EQ(map->headerChanges, 0);

    CopyMapToClipboard(*map, false, clipboard);
    EXPECT_EQ(clipboard.texts[1].rfind("<MAP NAME=\"nav\" >\r\n", 0), 0u)
        << "no header once the change was copied";
}

TEST(HtmlMapWriter, NewPageHoldsTheMapAndAsksForTheHeaderAgain)
{
    auto map = MakeWorkedExampleMap();
    RecordingLoader loader;
    BuildNewPage(*map, loader);
    ASSERT_EQ(loader.pages.size(), 1u);
    // The example already ends in a line end, and the page adds another, which leaves an empty
    // line before the closing BODY tag.
    EXPECT_EQ(loader.pages[0], "<HTML>\r\n<TITLE>\r\nNew Map\r\n</TITLE>\r\n<BODY>\r\n" +
                                   WorkedExampleText() + "\r\n</BODY>\r\n</HTML>\r\n");
    EXPECT_EQ(map->headerChanges, 1);
}

// Only a write the user can take the map back from clears its changed flag: onto the clipboard
// (when the clipboard takes it) and into a new page. Producing the text alone writes nothing.
TEST(HtmlMapWriter, OnlyTheWritersCountTheMapAsWritten)
{
    // The lambdas capture nothing and so convert to plain function pointers. Each one builds its
    // own clipboard or loader, and no state passes from one case to the next.
    const struct {
        const char* what;
        void (*write)(ImageMap& map);
        bool stillChanged;
    } cases[] = {
        {"copied",
         [](ImageMap& map) {
             RecordingClipboard clipboard;
             CopyMapToClipboard(map, false, clipboard);
         },
         false},
        {"copy refused",
         [](ImageMap& map) {
             RecordingClipboard refusing(false);
             CopyMapToClipboard(map, true, refusing);
         },
         true},
        {"new page",
         [](ImageMap& map) {
             RecordingLoader loader;
             BuildNewPage(map, loader);
         },
         false},
        {"text only",
         [](ImageMap& map) {
             // Three ways of producing text run in a row, and none of them may clear the flag, the
             // clipboard text and the page text included.
             std::string text;
             WriteMapBlock(map, text);
             MapClipboardText(map, true);
             NewPageText(map);
         },
         true},
    };
    for (const auto& c : cases) {
        auto map = MakeWorkedExampleMap();
        // Set by hand after the map is built, so a cleared flag can come only from the write under
        // test.
        map->changedSinceWritten = true;
        c.write(*map);
        EXPECT_EQ(map->changedSinceWritten, c.stillChanged) << c.what;
    }
}

TEST(HtmlMapWriter, MapWithOnlyAnUnlinkedDefaultWritesNoAreaLine)
{
    ImageMap map;
    map.name = "m";
    MapArea fallback;
    fallback.SetShapeDefault();
    map = MapOf({fallback, MapArea{}}, map);  // no shape: no line either
    std::string text;
    WriteMapBlock(map, text);
    // With no area to write, the opening tag, the two comments and the closing tag still come out,
    // so the page keeps a complete block.
    EXPECT_EQ(text,
              "<MAP NAME=\"m\" >\r\n<!-- Image Map (Created by Zone Wright) m starts... -->\r\n"
              "<!-- End of Map Definition -->\r\n</MAP>\r\n");
}

// One area and the tag expected for it. The field wantRadius counts only for circles; the
// rectangles leave it at 0 and are checked against their bottom edge.
struct TagCase {
    const char* what;
    AreaShape shape;
    Rect bounds;
    const char* other;
    const char* target;
    const char* want;
    int32_t wantRadius;
};

TEST(HtmlMapWriter, AreaTagCases)
{
    // Half the width, cut toward zero, is the radius, and the centre is the left edge plus that
    // half. From 5 back to 0 the half is -2 and the centre 3. At the limits the width is
    // 4294967295, too wide for 32 bits; its half is 2147483647 and the centre -1.
    const TagCase cases[] = {
        {"small circle", AreaShape::Circle, {0, 0, 5, 5}, "", "", "<AREA SHAPE=CIRCLE COORDS=\"2,2,2\" >", 2},
        {"resized circle",
         AreaShape::Circle,
         {0, 0, 40, 40},
         "",
         "",
         "<AREA SHAPE=CIRCLE COORDS=\"20,20,20\" >",
         20},
        {"circle drawn backwards truncates toward zero",
         AreaShape::Circle,
         {5, 5, 0, 0},
         "",
         "",
         "<AREA SHAPE=CIRCLE COORDS=\"3,3,-2\" >",
         -2},
        {"circle at the coordinate limits",
         AreaShape::Circle,
         {INT32_MIN, 0, INT32_MAX, 2},
         "",
         "",
         "<AREA SHAPE=CIRCLE COORDS=\"-1,1,2147483647\" >",
         INT32_MAX},
        {"rect kept as stored",
         AreaShape::Rect,
         {30, 40, 10, 20},
         "",
         "",
         "<AREA SHAPE=RECT COORDS=\"30,40,10,20\" >",
         0},
        {"target without quotes",
         AreaShape::Rect,
         {0, 0, 1, 1},
         "",
         "_blank",
         "<AREA SHAPE=RECT COORDS=\"0,0,1,1\" TARGET=_blank >",
         0},
        {"other loses one final line feed",
         AreaShape::Rect,
         {0, 0, 1, 1},
         "onClick=\"x()\"\n",
         "",
         "<AREA SHAPE=RECT COORDS=\"0,0,1,1\" onClick=\"x()\">",
         0},
    };
    for (const TagCase& c : cases) {
        MapArea area;
        area.shape = c.shape;
        area.bounds = c.bounds;
        area.SetOther(c.other);
        area.SetTarget(c.target);
        const std::optional<std::string> tag = FormatAreaTag(area);
        ASSERT_TRUE(tag.has_value()) << c.what;
        EXPECT_EQ(*tag, c.want) << c.what;
        // The last number written is the radius of a circle but the bottom edge of a rectangle, so
        // the two shapes are compared with different fields.
        EXPECT_EQ(WrittenCoordinates(area).back(),
                  c.shape == AreaShape::Circle ? c.wantRadius : c.bounds.bottom)
            << c.what;
        EXPECT_EQ(area.radius, 0) << c.what << ": the area written stays as it was";
    }
}

TEST(HtmlMapWriter, OtherIsWrittenDirectlyBeforeTheClosingBracket)
{
    auto map = MakeWorkedExampleMap();
    // AreaAt gives a const reference into the map, so the area is copied before it is changed.
    MapArea first = AreaAt(*map, 1);
    first.SetOther("onMouseOver=\"hi()\"");
    EXPECT_EQ(
        *FormatAreaTag(first),
        "<AREA SHAPE=RECT COORDS=\"10,20,110,70\" HREF=\"page1.htm\" ALT=\"Page one\" onMouseOver=\"hi()\">");
}

TEST(HtmlMapWriter, TargetIsQuotedOnlyWhenAnUnquotedValueCannotHoldIt)
{
    // HTML does not allow spaces, quotes, equals signs, angle brackets or backticks in an unquoted
    // value. Within the quotes only the double quote itself has to be replaced.
    const struct {
        const char* target;
        const char* written;
    } cases[] = {{"_blank", "TARGET=_blank "},     {"my frame", "TARGET=\"my frame\" "},
                 {"a\"b", "TARGET=\"a&quot;b\" "}, {"a'b", "TARGET=\"a'b\" "},
                 {"a=b", "TARGET=\"a=b\" "},       {"<x>", "TARGET=\"<x>\" "},
                 {"`x", "TARGET=\"`x\" "}};
    for (const auto& c : cases) {
        MapArea area;
        area.shape = AreaShape::Rect;
        area.target = c.target;
        const std::optional<std::string> tag = FormatAreaTag(area);
        ASSERT_TRUE(tag.has_value());
        // The space at the end of each expected text marks where the value stops, so a longer
        // value would not match.
        EXPECT_NE(tag->find(c.written), std::string::npos) << "have " << *tag << ", want " << c.written;
    }
}

TEST(HtmlMapWriter, EveryTextGoesInItsPlaceAndOrder)
{
    for (AreaShape shape : {AreaShape::Rect, AreaShape::Circle, AreaShape::Poly, AreaShape::Default}) {
        MapArea area;
        area.shape = shape;
        area.bounds = {0, 0, 4, 4};
        // Bounds and points are both filled in for each shape, so the tag shows which of them the
        // shape uses. A circle makes 2,2,2 from the box 0,0,4,4, a polygon takes only its point,
        // and Default writes no coordinates.
        area.points = {{7, 8}};
        area.SetUrl("u.htm");
        area.SetAlt("a \"b\"");  // a quote inside would end the value: written as &quot;
        area.SetTitle("t");
        area.SetTarget("_self");
        area.SetOther("data-x=1");
        const char* coords = shape == AreaShape::Rect     ? "COORDS=\"0,0,4,4\" "
                             : shape == AreaShape::Circle ? "COORDS=\"2,2,2\" "
                             : shape == AreaShape::Poly   ? "COORDS=\"7,8\" "
                                                          : "";
        const char* word = shape == AreaShape::Rect     ? "RECT"
                           : shape == AreaShape::Circle ? "CIRCLE"
                           : shape == AreaShape::Poly   ? "POLY"
                                                        : "DEFAULT";
        EXPECT_EQ(FormatAreaTag(area),
                  std::string("<AREA SHAPE=") + word + " " + coords +
                      "HREF=\"u.htm\" ALT=\"a &quot;b&quot;\" TITLE=\"t\" TARGET=_self data-x=1>");
    }

    MapArea unlinked;  // a Default without a URL writes no line, whatever else it holds
    unlinked.SetShapeDefault();
    unlinked.SetAlt("a");
    EXPECT_EQ(FormatAreaTag(unlinked), std::nullopt);
    // A URL is what lets a Default be written, but it does not help an area that has no shape.
    MapArea shapeless;
    shapeless.SetUrl("u.htm");
    EXPECT_EQ(FormatAreaTag(shapeless), std::nullopt);
}

TEST(HtmlMapWriter, PolygonTags)
{
    MapArea empty;
    empty.shape = AreaShape::Poly;
    EXPECT_EQ(*FormatAreaTag(empty), "<AREA SHAPE=POLY COORDS=\"\" >");

    MapArea full;  // the longest tag there is must come out whole
    full.shape = AreaShape::Poly;
    // The lowest 32-bit number is also the longest to write, 11 characters with its sign.
    full.points.assign(MapArea::MaxPoints, Point{INT32_MIN, INT32_MIN});
    for (auto set :
         {&MapArea::SetUrl, &MapArea::SetAlt, &MapArea::SetTitle, &MapArea::SetTarget, &MapArea::SetOther})
        (full.*set)(std::string(2000, 'w'));
    const std::string tag = *FormatAreaTag(full);
    // MaxPoints is 50, so there are 100 numbers with 99 commas between them. Of the 2000
    // characters given to each setter, 260 of the URL, alt and title, 80 of the target and 1100 of
    // other reach the tag. With the 28 fixed characters the sum is 3219.
    EXPECT_EQ(tag.size(), std::string("<AREA SHAPE=POLY COORDS=\"\" >").size() + 100 * 11 + 99 +
                              (6 + 260 + 2) + (5 + 260 + 2) + (7 + 260 + 2) + (7 + 80 + 1) + 1100);
}

TEST(HtmlMapWriter, ImgHeaderSourceIsLocationPlusFileName)
{
    struct Case {
        const char* location;
        const char* imageFile;
        const char* wantSrc;
    };
    // The location is put in front without a separator, so img and nav.gif give imgnav.gif. A
    // relative path with slashes is kept whole, while an absolute path or one with backslashes is
    // cut to its last part.
    const Case cases[] = {
        {"", "C:\\site\\img\\nav.gif", "nav.gif"}, {"img", "C:\\site\\img\\nav.gif", "imgnav.gif"},
        {"", "img/nav.gif", "img/nav.gif"},        {"", "/home/me/site/nav.gif", "nav.gif"},
        {"", "img\\nav.gif", "nav.gif"},
    };
    for (const Case& c : cases) {
        ImageMap map;
        map.name = "m";
        map.imageLocation = c.location;
        map.imageFile = c.imageFile;
        std::string text;
        WriteImgHeader(map, text);
        EXPECT_EQ(text, std::string("<!-- Image Map created by Zonewright -->\r\n<IMG SRC=\"") + c.wantSrc +
                            "\" USEMAP=\"#m\" BORDER=0>\r\n")
            << c.imageFile;
    }
}

}  // namespace
