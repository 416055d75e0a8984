// The three output styles: the worked example in each, byte for byte, and each read back by the
// page reader into the same map.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "WorkedExample.h"
#include "model/HtmlMapReader.h"
#include "model/HtmlMapWriter.h"
#include "model/HtmlStyle.h"
#include "model/MapDocument.h"

namespace {

// Each line gets its line end, the last one too, so an empty string in the list gives an empty
// line.
std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// The worked example with its picture loaded: the modern styles then give the IMG its size.
std::unique_ptr<ImageMap> ExampleWithPicture()
{
    auto map = MakeWorkedExampleMap();
    // The size is right less left and bottom less top, here 320 by 80, the width and height
    // expected in the modern styles.
    map->imageBounds = Rect{0, 0, 320, 80};
    return map;
}

std::string HeaderAndBlock(ImageMap& map, HtmlStyle style)
{
    // Both calls append, so their order puts the picture line above the map block.
    std::string text;
    WriteImgHeader(map, text, style);
    WriteMapBlock(map, text, style);
    return text;
}

struct StyleCase {
    HtmlStyle style;
    std::string want;
};

// The table is built once and lives until the program ends, so the reference stays valid.
// NewPagesAndClipboard takes Html5 by index 1 and Xhtml by index 2; keep the order when adding a
// style.
const std::vector<StyleCase>& StyleCases()
{
    static const std::vector<StyleCase> cases = {
        {HtmlStyle::Classic, WorkedExampleText()},
        {HtmlStyle::Html5,
         Lines({"<img src=\"img/nav.gif\" usemap=\"#nav\" width=\"320\" height=\"80\" alt=\"\">",
                "<map name=\"nav\">",
                "<area shape=\"rect\" coords=\"10,20,110,70\" href=\"page1.htm\" alt=\"Page one\">",
                "<area shape=\"circle\" coords=\"180,40,30\" href=\"c.htm\" alt=\"\" target=\"_top\">",
                "<area shape=\"poly\" coords=\"220,10,300,10,260,70\" href=\"p.htm\" alt=\"\" "
                "title=\"Triangle\">",
                "<area shape=\"default\" href=\"index.htm\" alt=\"\">", "</map>"})},
        {HtmlStyle::Xhtml,
         Lines({"<img src=\"img/nav.gif\" usemap=\"#nav\" width=\"320\" height=\"80\" alt=\"\" />",
                "<map name=\"nav\">",
                "<area shape=\"rect\" coords=\"10,20,110,70\" href=\"page1.htm\" alt=\"Page one\" />",
                "<area shape=\"circle\" coords=\"180,40,30\" href=\"c.htm\" alt=\"\" target=\"_top\" />",
                "<area shape=\"poly\" coords=\"220,10,300,10,260,70\" href=\"p.htm\" alt=\"\" "
                "title=\"Triangle\" />",
                "<area shape=\"default\" href=\"index.htm\" alt=\"\" />", "</map>"})},
    };
    return cases;
}

TEST(HtmlStyle, WorkedExampleInEachStyleByteForByte)
{
    for (const StyleCase& c : StyleCases()) {
        // Each style starts from a new map, so nothing that one write changes in the map can reach
        // the next.
        auto map = ExampleWithPicture();
        EXPECT_EQ(HeaderAndBlock(*map, c.style), c.want) << HtmlStyleCaption(c.style);
    }
    auto map = ExampleWithPicture();
    EXPECT_EQ(HeaderAndBlock(*map, HtmlStyle::Classic), HeaderAndBlock(*map, HtmlStyleFromNumber(0)))
        << "Classic is the stored default";
    // This map has its picture size set, yet the text must equal the example without one: Classic
    // writes no width or height.
    std::string defaulted;
    WriteImgHeader(*map, defaulted);
    WriteMapBlock(*map, defaulted);
    EXPECT_EQ(defaulted, WorkedExampleText()) << "callers that name no style get Classic";
}

TEST(HtmlStyle, EachStyleReadsBackIntoTheSameMap)
{
    const auto want = ExampleWithPicture();
    for (const StyleCase& c : StyleCases()) {
        const std::string_view style = HtmlStyleCaption(c.style);
        std::vector<std::unique_ptr<ImageMap>> maps;
        // The text is read from memory, and the path only tells the reader which page the maps
        // belong to. Each map is adopted before it is kept, as a map window does.
        OpenMapsFromHtmlBytes(c.want, "/site/page.htm", [&](std::unique_ptr<ImageMap> found) {
            maps.push_back(std::make_unique<ImageMap>(MapDocument::Adopted(std::move(*found))));
        });
        ASSERT_EQ(maps.size(), 1u) << style;
        ImageMap& map = *maps[0];
        EXPECT_EQ(map.name, "nav") << style;
        EXPECT_EQ(map.imageFile, "img/nav.gif") << style;
        ASSERT_EQ(map.AreaCount(), want->AreaCount()) << style;
        for (int n = 1; n <= want->AreaCount(); ++n) {
            const MapArea& have = map.Areas()[size_t(n - 1)];
            const MapArea& expected = want->Areas()[size_t(n - 1)];
            EXPECT_EQ(have.shape, expected.shape) << style << " area " << n;
            EXPECT_EQ(have.bounds, expected.bounds) << style << " area " << n;
            EXPECT_EQ(have.points, expected.points) << style << " area " << n;
            EXPECT_EQ(have.url, expected.url) << style << " area " << n;
            EXPECT_EQ(have.alt, expected.alt) << style << " area " << n;
            EXPECT_EQ(have.title, expected.title) << style << " area " << n;
            EXPECT_EQ(have.target, expected.target) << style << " area " << n;
            // XHTML's "/>" closes the tag: it is no attribute.
            EXPECT_EQ(have.other, "") << style << " area " << n;
        }
        // No picture is loaded in this test, so the size is set by hand. Without it the picture
        // line would lack width and height and differ from the expected text.
        map.imageBounds = Rect{0, 0, 320, 80};
        EXPECT_EQ(HeaderAndBlock(map, c.style), c.want) << style << " written again";
    }
}

TEST(HtmlStyle, ModernTagsQuoteEveryValueAndAlwaysCarryAlt)
{
    MapArea area;
    area.shape = AreaShape::Rect;
    area.bounds = {0, 0, 4, 4};
    area.SetUrl("a.htm?q=\"x\"");
    area.SetTarget("my frame");
    area.SetOther("data-x=1\n");
    // The quotes in the URL become entities, the missing alt is written empty, and other loses its
    // final line feed and stands right before the bracket, as in Classic.
    EXPECT_EQ(FormatAreaTag(area, HtmlStyle::Html5),
              "<area shape=\"rect\" coords=\"0,0,4,4\" href=\"a.htm?q=&quot;x&quot;\" alt=\"\" "
              "target=\"my frame\" data-x=1>");
    MapArea noLink;
    noLink.shape = AreaShape::Circle;
    noLink.bounds = {0, 0, 10, 10};
    noLink.SetAlt("Sun");
    // Without a URL the href is left out altogether, not written empty. The box from 0 to 10 gives
    // centre 5,5 and radius 5.
    EXPECT_EQ(FormatAreaTag(noLink, HtmlStyle::Xhtml),
              "<area shape=\"circle\" coords=\"5,5,5\" alt=\"Sun\" />");
    MapArea unlinkedDefault;
    unlinkedDefault.SetShapeDefault();
    // The rule of Classic holds here too: a Default without a URL gives no tag.
    EXPECT_EQ(FormatAreaTag(unlinkedDefault, HtmlStyle::Html5), std::nullopt);
}

TEST(HtmlStyle, ImgWithoutAPictureHasNoSize)
{
    auto map = MakeWorkedExampleMap();
    std::string text;
    WriteImgHeader(*map, text, HtmlStyle::Html5);
    // An unknown size leaves both attributes out; a width of 0 would make browsers hide the
    // picture.
    EXPECT_EQ(text, "<img src=\"img/nav.gif\" usemap=\"#nav\" alt=\"\">\r\n");
}

TEST(HtmlStyle, NewPagesAndClipboard)
{
    auto map = ExampleWithPicture();
    // The empty string in the last list makes the blank line between the map block and the closing
    // body tag.
    EXPECT_EQ(NewPageText(*map, HtmlStyle::Html5),
              Lines({"<!DOCTYPE html>", "<html>", "<head>", "<meta charset=\"utf-8\">",
                     "<title>New Map</title>", "</head>", "<body>"}) +
                  StyleCases()[1].want + Lines({"", "</body>", "</html>"}));
    // 70 is the length of the three expected lines with their line ends, 17 + 45 + 8. Change it
    // together with the text.
    EXPECT_EQ(NewPageText(*map, HtmlStyle::Xhtml).substr(0, 70),
              "<!DOCTYPE html>\r\n<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n");
    std::string clip = StyleCases()[2].want;
    // The clipboard text ends without the last line end, which is two characters long.
    clip.resize(clip.size() - 2);
    EXPECT_EQ(MapClipboardText(*map, true, HtmlStyle::Xhtml), clip);
}

TEST(HtmlStyle, NamesAndNumbers)
{
    EXPECT_EQ(HtmlStyleFromName("HTML5"), HtmlStyle::Html5);
    EXPECT_EQ(HtmlStyleFromName("xhtml"), HtmlStyle::Xhtml);
    EXPECT_EQ(HtmlStyleFromName("classic"), HtmlStyle::Classic);
    // Letter case does not matter, but the whole name has to match: a shorter or a longer one
    // gives no style.
    EXPECT_EQ(HtmlStyleFromName("html"), std::nullopt);
    EXPECT_EQ(HtmlStyleFromName("html55"), std::nullopt);
    EXPECT_EQ(HtmlStyleFromNumber(2), HtmlStyle::Xhtml);
    // Numbers differ from names here: an unknown name answers nothing, while an unknown number
    // falls back to a usable style.
    EXPECT_EQ(HtmlStyleFromNumber(7), HtmlStyle::Classic) << "an unknown stored number writes Classic";
}

}  // namespace
