/*
 * Runs the HTML tokenizer and the line index over short literal texts and compares exact results.
 * Describe calls Next until it answers false and renders each token as one string, so the table
 * test compares whole token sequences; text between tags leaves no entry. The span and lookup
 * tests call Next by hand instead. One token object is filled again by each call, so a test reads
 * it before asking for the next. LineIndex is tested on its own at the end; it counts lines and
 * columns from 1.
 */
#include "model/HtmlTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/LineIndex.h"

namespace {

// One token per entry: "S name a=v b='w' c", "E name", "C <raw text>", "D <raw>", "X <raw>" (CDATA),
// "U <raw>" (cut off by the end). Values are shown with the quotes they were written in.
std::vector<std::string> Describe(std::string_view text)
{
    std::vector<std::string> out;
    HtmlTokenizer tokenizer(text);
    HtmlToken token;
    // The same token goes in on every turn, so the cases also show that attributes of an earlier
    // tag do not linger: after <MAP Name=m>, the entry for <Area> must be a bare "S Area".
    while (tokenizer.Next(token)) {
        const std::string raw(text.substr(token.span.begin, token.span.Size()));
        std::string line;
        switch (token.kind) {
        case HtmlTokenKind::StartTag:
        case HtmlTokenKind::EndTag:
            // End tags would print their attributes here too, so the expected "E map" for </map
            // foo="bar"> shows that the tokenizer leaves the list empty for them.
            line = (token.kind == HtmlTokenKind::StartTag ? "S " : "E ") + std::string(token.name);
            for (const HtmlAttribute& a : token.attributes) {
                line += ' ';
                line += a.name;
                // hasValue tells <a b> from <a b=>: the first prints "S a b", the second "S a b="
                // with an empty value. A quote of 0 stands for an unquoted value.
                if (a.hasValue) {
                    line += '=';
                    if (a.quote != 0)
                        line += a.quote;
                    line += a.value;
                    if (a.quote != 0)
                        line += a.quote;
                }
                // Holds for the attributes of every case: valueSpan counts bytes from the start of
                // the text and leaves the quotes out.
                EXPECT_EQ(text.substr(a.valueSpan.begin, a.valueSpan.Size()), a.value);
            }
            if (token.selfClosing)
                line += " /";
            break;
        case HtmlTokenKind::Comment: line = "C " + raw; break;
        case HtmlTokenKind::Doctype: line = "D " + raw; break;
        case HtmlTokenKind::Cdata: line = "X " + raw; break;
        case HtmlTokenKind::Unterminated: line = "U " + raw; break;
        }
        out.push_back(line);
    }
    return out;
}

struct TokenCase {
    const char* what;
    const char* html;
    std::vector<std::string> tokens;
};

TEST(HtmlTokenizer, ReadsTagsAsBrowsersDo)
{
    const TokenCase cases[] = {
        {"letter case kept, several tags on a line",
         "<MAP Name=m><Area></map>",
         {"S MAP Name=m", "S Area", "E map"}},
        {"quoting styles", "<a b=\"1 2\" c='x\"y' d=e f g = h>", {"S a b=\"1 2\" c='x\"y' d=e f g=h"}},
        {"attributes over lines",
         "<area\n  shape=rect\r\n\tcoords=\"1,2,3,4\"\n>",
         {"S area shape=rect coords=\"1,2,3,4\""}},
        {"xhtml self-closing", "<img usemap=\"#m\"/>", {"S img usemap=\"#m\" /"}},
        {"unquoted value takes the slash", "<img usemap=#m/>", {"S img usemap=#m/"}},
        {"no space after a quoted value", "<a b=\"1\"c=\"2\">", {"S a b=\"1\" c=\"2\""}},
        {"'>' inside a quoted value", "<a title=\"x > y\">", {"S a title=\"x > y\""}},
        {"value missing before '>'", "<a b=>", {"S a b="}},
        {"'=' starting a name belongs to it", "<a =b>", {"S a =b"}},
        {"duplicates are all kept", "<a x=1 X=2>", {"S a x=1 X=2"}},
        {"end tag with attributes", "</map foo=\"bar\">", {"E map"}},
        {"comment", "a<!-- <area> -->b", {"C <!-- <area> -->"}},
        {"comment ending with --!>", "<!-- x --!><p>", {"C <!-- x --!>", "S p"}},
        {"empty comments", "<!--><!---><!---->", {"C <!-->", "C <!--->", "C <!---->"}},
        {"dashes inside a comment", "<!-- a -- b - > -->", {"C <!-- a -- b - > -->"}},
        {"comment runs to the end", "<!-- <area>", {"C <!-- <area>"}},
        {"doctype in any case", "<!doctype html><!DocType x>", {"D <!doctype html>", "D <!DocType x>"}},
        {"cdata ends at the first '>'", "<![CDATA[ <a> ]]>", {"X <![CDATA[ <a>"}},
        {"processing instruction and bogus end tag",
         "<?php echo 1 ?></ x>",
         {"C <?php echo 1 ?>", "C </ x>"}},
        {"text that starts nothing", "a < b <3 </> <", {}},
        {"script content holds no tags",
         "<script>if (a<b) '<area>';</script><area>",
         {"S script", "E script", "S area"}},
        {"script end tag needs its whole name", "<SCRIPT>x</scriptx></Script >", {"S SCRIPT", "E Script"}},
        {"every raw-text element",
         "<style><a></style><textarea><a></textarea><title><a></title><xmp><a></xmp>"
         "<iframe><a></iframe><noembed><a></noembed><noframes><a></noframes>",
         {"S style", "E style", "S textarea", "E textarea", "S title", "E title", "S xmp", "E xmp",
          "S iframe", "E iframe", "S noembed", "E noembed", "S noframes", "E noframes"}},
        {"raw text without its end tag", "<title><area>", {"S title"}},
        {"plaintext to the end", "<plaintext></plaintext><area>", {"S plaintext"}},
        {"tag cut off by the end", "<p><area shape=\"rect", {"S p", "U <area shape=\"rect"}},
        {"tag cut off inside its name", "<p><are", {"S p", "U <are"}},
    };
    for (const TokenCase& c : cases)
        EXPECT_EQ(Describe(c.html), c.tokens) << c.what;
}

TEST(HtmlTokenizer, SpansCoverTheSourceBytes)
{
    // The tag starts at offset 2, after "x ", and its closing '>' is byte 17, so the exclusive end
    // is 18. The quotes stand at 12 and 16, which puts the value at 13 to 16.
    const std::string text = "x <map name=\"a b\">\n  <area href=x>\n</map>";
    HtmlTokenizer tokenizer(text);
    HtmlToken token;
    ASSERT_TRUE(tokenizer.Next(token));
    EXPECT_EQ(token.span, (ByteSpan{2, 18}));
    ASSERT_EQ(token.attributes.size(), 1u);
    EXPECT_EQ(text.substr(token.attributes[0].span.begin, token.attributes[0].span.Size()), "name=\"a b\"");
    EXPECT_EQ(token.attributes[0].valueSpan, (ByteSpan{13, 16}));
    ASSERT_TRUE(tokenizer.Next(token));
    EXPECT_EQ(text.substr(token.span.begin, token.span.Size()), "<area href=x>");
    ASSERT_TRUE(tokenizer.Next(token));
    EXPECT_EQ(token.span.end, text.size());
    EXPECT_FALSE(tokenizer.Next(token));
}

TEST(HtmlTokenizer, FindAttributeAnswersTheFirstOfAName)
{
    HtmlTokenizer tokenizer("<img USEMAP='#a' usemap=#b data-usemap=c>");
    HtmlToken token;
    ASSERT_TRUE(tokenizer.Next(token));
    // The lookup name is lower case and the attribute is written USEMAP, so letter case does not
    // matter. The value is #a because the first match wins over the later usemap=#b.
    ASSERT_NE(token.FindAttribute("usemap"), nullptr);
    EXPECT_EQ(token.FindAttribute("usemap")->value, "#a");
    EXPECT_EQ(token.FindAttribute("src"), nullptr);
    EXPECT_TRUE(token.IsStartTag("img"));
    EXPECT_FALSE(token.IsEndTag("img"));
}

TEST(LineIndex, CountsEveryKindOfLineEnd)
{
    const std::string text = "a\nb\r\nc\rd";
    const LineIndex lines(text);
    EXPECT_EQ(lines.LineCount(), 4u);
    const size_t expected[] = {1, 1, 2, 2, 2, 3, 3, 4};
    for (size_t offset = 0; offset < text.size(); ++offset)
        EXPECT_EQ(lines.LineOf(offset), expected[offset]) << "offset " << offset;
    EXPECT_EQ(lines.ColumnOf(text.find('d')), 1u);
    EXPECT_EQ(lines.LineOf(999), 4u);
    EXPECT_EQ(LineIndex("a\n").LineCount(), 1u);
    EXPECT_EQ(LineIndex("").LineOf(0), 1u);
}

}  // namespace
