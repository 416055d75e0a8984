// The SVG map: well-formed XML (read back with Qt's XML reader), the shapes at the areas'
// coordinates, the drawing order that keeps the first area on top where areas overlap, and values
// that an XML reader would refuse written so that it takes them.

#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <memory>
#include <string>
#include <vector>

#include "model/HtmlMapWriter.h"
#include "model/SvgMapWriter.h"
#include "tests/model/WorkedExample.h"

namespace {

// One element of the SVG as the XML reader sees it.
struct Element {
    std::string name;
    std::string namespaceUri;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string parent;
    // Empty for the root, and "(none)" when the parent exists but has no href.
    std::string parentHref;
    std::string text;  // of a <title>

    // The marker "(none)" tells a missing attribute from one that is present but empty, so tests
    // can also check that an attribute was left out.
    std::string Get(const char* attribute) const
    {
        for (const auto& [key, value] : attributes) {
            if (key == attribute)
                return value;
        }
        return "(none)";
    }
};

// Every element in document order; fails the test when the text is not well-formed XML.
std::vector<Element> ReadSvg(const std::string& text)
{
    QXmlStreamReader reader(QString::fromStdString(text));
    std::vector<Element> elements;
    // Stack of the elements not yet closed, innermost last. It holds indices and not pointers
    // because the vector may move its elements as it grows.
    std::vector<size_t> open;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            Element element;
            element.name = reader.name().toString().toStdString();
            element.namespaceUri = reader.namespaceUri().toString().toStdString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element.attributes.emplace_back(attribute.qualifiedName().toString().toStdString(),
                                                attribute.value().toString().toStdString());
            if (!open.empty()) {
                element.parent = elements[open.back()].name;
                element.parentHref = elements[open.back()].Get("href");
            }
            // readElementText() also consumes the closing tag of the title, so a title never goes
            // on the stack. If it did, no end element would arrive to pop it and everything after
            // it would get the wrong parent. The attributes are read before this, while the reader
            // still stands on the start tag.
            if (element.name == "title")
                element.text = reader.readElementText().toStdString();
            else
                open.push_back(elements.size());
            elements.push_back(std::move(element));
        } else if (reader.isEndElement()) {
            open.pop_back();
        }
    }
    // A parse error also ends the loop above, so it is reported here. EXPECT is used because
    // ASSERT cannot return from a function with a result; the caller still gets the elements read
    // up to the error.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << " at line "
                                    << reader.lineNumber() << "\n"
                                    << text;
    return elements;
}

// Picks out the drawn areas in document order. SVG paints later elements over earlier ones, so
// this is also the order from bottom to top.
std::vector<Element> Shapes(const std::vector<Element>& elements)
{
    std::vector<Element> shapes;
    for (const Element& element : elements) {
        if (element.name == "rect" || element.name == "circle" || element.name == "polygon")
            shapes.push_back(element);
    }
    return shapes;
}

// The worked example with a picture size added, since MapSvgText gives no SVG without one.
std::unique_ptr<ImageMap> Example()
{
    auto map = MakeWorkedExampleMap();
    map->imageBounds = Rect{0, 0, 320, 80};
    return map;
}

TEST(SvgMapWriter, WorkedExampleIsWellFormedWithTheAreasCoordinates)
{
    auto map = Example();
    const std::optional<std::string> file = MapSvgText(*map, SvgForm::File);
    ASSERT_TRUE(file.has_value());
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this.
    EXPECT_EQ(file->rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<svg ", 0), 0u);
    const std::vector<Element> elements = ReadSvg(*file);
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements[0].name, "svg");
    EXPECT_EQ(elements[0].Get("viewBox"), "0 0 320 80");
    EXPECT_EQ(elements[0].namespaceUri, "http://www.w3.org/2000/svg");
    EXPECT_EQ(elements[0].Get("height"), "(none)") << "the height follows the width";

    const auto image =
        std::find_if(elements.begin(), elements.end(), [](const Element& e) { return e.name == "image"; });
    ASSERT_NE(image, elements.end());
    EXPECT_EQ(image->Get("href"), "img/nav.gif");
    EXPECT_EQ(image->Get("width"), "320");
    EXPECT_EQ(image->Get("height"), "80");

    // The default first, over the whole picture; then the areas in the map's order (none overlap).
    const std::vector<Element> shapes = Shapes(elements);
    // The loop below indexes want by the shape's position, so the count must be right before it
    // runs.
    ASSERT_EQ(shapes.size(), 4u);
    const struct {
        const char* element;
        std::vector<std::pair<const char*, const char*>> attributes;
        const char* href;
    } want[] = {
        {"rect", {{"x", "0"}, {"y", "0"}, {"width", "320"}, {"height", "80"}}, "index.htm"},
        {"rect", {{"x", "10"}, {"y", "20"}, {"width", "100"}, {"height", "50"}}, "page1.htm"},
        {"circle", {{"cx", "180"}, {"cy", "40"}, {"r", "30"}}, "c.htm"},
        {"polygon", {{"points", "220,10 300,10 260,70"}}, "p.htm"},
    };
    for (size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_EQ(shapes[i].name, want[i].element) << i;
        EXPECT_EQ(shapes[i].parent, "a") << i;
        EXPECT_EQ(shapes[i].parentHref, want[i].href) << i;
        for (const auto& [attribute, value] : want[i].attributes)
            EXPECT_EQ(shapes[i].Get(attribute), value) << i << " " << attribute;
    }

    // The ALT as title and label, the TARGET kept.
    const auto first = std::find_if(elements.begin(), elements.end(),
                                    [](const Element& e) { return e.Get("href") == "page1.htm"; });
    // In document order the link comes before what it encloses, so the first element with this
    // href is the one around the shape, and that is where the label is expected.
    ASSERT_NE(first, elements.end());
    EXPECT_EQ(first->Get("aria-label"), "Page one");
    const auto title = std::find_if(elements.begin(), elements.end(), [](const Element& e) {
        return e.name == "title" && e.parentHref == "page1.htm";
    });
    ASSERT_NE(title, elements.end());
    EXPECT_EQ(title->text, "Page one");
    const auto circle = std::find_if(elements.begin(), elements.end(),
                                     [](const Element& e) { return e.Get("href") == "c.htm"; });
    EXPECT_EQ(circle->Get("target"), "_top");

    const std::optional<std::string> snippet = MapSvgText(*map, SvgForm::Inline);
    ASSERT_TRUE(snippet.has_value());
    EXPECT_EQ(snippet->rfind("<svg ", 0), 0u) << "the inline form has no XML declaration";
    EXPECT_EQ(Shapes(ReadSvg(*snippet)).size(), 4u);
}

// With first-match-wins the earlier of two overlapping areas takes the clicks: in SVG it must be
// drawn last. Areas that overlap nothing keep the map's order for the tab key.
TEST(SvgMapWriter, EarlierOfTwoOverlappingAreasIsDrawnOnTop)
{
    ImageMap map;
    map.name = "m";
    map.imageBounds = Rect{0, 0, 100, 100};
    // The first and third rectangles share the square from 25,25 to 50,50, while the second
    // touches neither. The first must therefore wait until the third is drawn, which turns the map
    // order first, apart, under into apart, under, first.
    const Rect rects[] = {{0, 0, 50, 50}, {80, 80, 90, 90}, {25, 25, 75, 75}};
    const char* urls[] = {"first.htm", "apart.htm", "under.htm"};
    std::vector<MapArea> areas;
    for (size_t i = 0; i < 3; ++i) {
        areas.push_back(ShapedArea(AreaShape::Rect, rects[i]));
        areas.back().SetUrl(urls[i]);
    }
    map = MapOf(std::move(areas), map);
    std::vector<std::string> order;
    // Shapes returns copies, so the loop does not depend on the temporary list from ReadSvg, which
    // is gone before the first pass.
    for (const Element& shape : Shapes(ReadSvg(*MapSvgText(map, SvgForm::File))))
        order.push_back(shape.parentHref);
    EXPECT_EQ(order, (std::vector<std::string>{"apart.htm", "under.htm", "first.htm"}));
}

TEST(SvgMapWriter, ValuesAreWrittenSoThatXmlTakesThem)
{
    EXPECT_EQ(XmlEscapedHtmlValue("a.htm?x=1&y=2"), "a.htm?x=1&amp;y=2");
    EXPECT_EQ(XmlEscapedHtmlValue("a.htm?x=1&amp;y=2"), "a.htm?x=1&amp;y=2")
        << "a page's reference is resolved once";
    // Numeric references become the characters themselves, and so does &nbsp;, a name XML does not
    // define. Quotes and angle brackets come out as references XML knows.
    EXPECT_EQ(XmlEscapedHtmlValue("&quot;Sun&quot; &#233;t&#xE9; &nbsp;<b>"),
              "&quot;Sun&quot; été \u00a0&lt;b&gt;");
    // An unresolved name and a reference without digits are kept as text, with their ampersand
    // escaped. 110000 hex is one past the last Unicode code point, so it becomes the replacement
    // character.
    EXPECT_EQ(XmlEscapedHtmlValue("&eacute;&#;&#x110000;"), "&amp;eacute;&amp;#;\uFFFD");
    // U+0001 is not allowed in XML 1.0, even as a reference, so it is replaced. The literal is
    // split because \x would otherwise take the b as another hex digit.
    EXPECT_EQ(XmlEscapedHtmlValue(std::string("a\x01"
                                              "b")),
              "a\uFFFD"
              "b");

    ImageMap map;
    map.name = "m&n";
    map.imageFile = "/p/a b&c.gif";
    map.imageBounds = Rect{0, 0, 10, 10};
    MapArea area =
        ShapedArea(AreaShape::Circle, {8, 8, 2, 2});  // drawn right to left: a negative radius in the HTML
    area.SetUrl("q.php?a=1&b=<2>");
    area.SetAlt("Tom & \"Jerry\"");
    MapArea unlinked = ShapedArea(AreaShape::Rect, {0, 0, 1, 1});
    unlinked.SetTitle("just a note");
    map = MapOf({area, unlinked}, map);
    const std::vector<Element> elements = ReadSvg(*MapSvgText(map, SvgForm::File));
    EXPECT_EQ(elements[0].Get("aria-label"), "m&n");
    const std::vector<Element> shapes = Shapes(elements);
    ASSERT_EQ(shapes.size(), 2u);
    // The XML reader has already resolved the escapes, so the value is compared with the plain URL
    // given to the area, not with its escaped form.
    EXPECT_EQ(shapes[0].parentHref, "q.php?a=1&b=<2>");
    // Left 8 and right 2 give half the width as 3 without its sign, and the centre as (8 + 2) / 2
    // = 5.
    EXPECT_EQ(shapes[0].Get("r"), "3");
    EXPECT_EQ(shapes[0].Get("cx"), "5");
    EXPECT_EQ(shapes[1].parent, "g") << "an area without a URL is a shape without a link";
    const auto image =
        std::find_if(elements.begin(), elements.end(), [](const Element& e) { return e.name == "image"; });
    // Of the absolute path /p/a b&c.gif only the file name is expected in the link.
    EXPECT_EQ(image->Get("href"), "a b&c.gif");
}

TEST(SvgMapWriter, NoPictureSizeNoSvg)
{
    // Taken directly and not through Example(), which would set the picture's bounds.
    auto map = MakeWorkedExampleMap();
    EXPECT_EQ(MapSvgText(*map, SvgForm::File), std::nullopt);
}

}  // namespace
