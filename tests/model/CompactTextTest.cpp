/*
 * Checks that CompactText behaves as a string that owns its text: it keeps all bytes given, stays
 * readable as a C string even when empty, and copies, appends and compares like std::string.
 * Several cases assign or append an object to itself, where the source and the target share one
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "model/CompactText.h"

namespace {

using namespace std::string_literals;

TEST(CompactText, HoldsEveryByteOfWhatItIsGiven)
{
    // The s suffix keeps all 8 bytes of the text with a zero inside; a plain literal would end
    // after "with".
    const std::string cases[] = {"", "a", "room12.htm", "with\0nul"s, std::string(5000, 'x'), "caf\xC3\xA9"};
    for (const std::string& text : cases) {
        const CompactText fromString = text;
        CompactText assigned;
        // The list in the loop below needs pointers of one type, and fromString is const.
        const CompactText& assignedView = assigned;
        assigned = std::string_view(text);
        for (const CompactText* t : {&fromString, &assignedView}) {
            EXPECT_EQ(t->view(), text) << "have " << t->size() << " bytes, want " << text.size();
            EXPECT_EQ(t->empty(), text.empty());
            EXPECT_EQ(t->data()[t->size()], '\0') << "data() is a C string too";
        }
    }
}

TEST(CompactText, EmptyReadsAsAnEmptyCString)
{
    CompactText text = "something";
    text.clear();
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text.size(), 0u);
    ASSERT_NE(text.data(), nullptr);
    EXPECT_STREQ(text.c_str(), "");
    text = "";
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text, CompactText());
}

TEST(CompactText, CopiesAndMovesAreIndependent)
{
    CompactText a = "first";
    CompactText b = a;
    b = "second";
    EXPECT_EQ(a, "first");
    EXPECT_EQ(b, "second");
    CompactText c = std::move(b);
    EXPECT_EQ(c, "second");
    a = c;
    c = "third";
    EXPECT_EQ(a, "second");
    const CompactText& same = a;
    a = same;  // self-assignment keeps the text
    EXPECT_EQ(a, "second");
}

// Taking a part of its own text must not read the block it is about to free.
TEST(CompactText, AssignsAPartOfItself)
{
    CompactText text = "href=\"a.htm\" alt=\"A\"";
    // Skips the six characters of href=" and takes the five of a.htm.
    text = text.substr(6, 5);
    EXPECT_EQ(text, "a.htm");
    // The text being added is the one that grows, so its old bytes must be copied before they are
    // lost.
    text += text;
    EXPECT_EQ(text, "a.htma.htm");
}

TEST(CompactText, AppendsAndCompares)
{
    CompactText other;
    other += "onclick=x";
    other += ' ';
    other += "nohref";
    EXPECT_EQ(other, std::string("onclick=x nohref"));
    EXPECT_EQ(other, std::string_view("onclick=x nohref"));
    EXPECT_NE(other, "onclick=x");
    EXPECT_TRUE(other.starts_with("onclick"));
    EXPECT_LT(CompactText("a"), CompactText("b"));
    // The empty text has to sort before others.
    EXPECT_LT(CompactText(""), CompactText("a"));
    std::string written = "<area ";
    written += other;
    EXPECT_EQ(written, "<area onclick=x nohref");
}

}  // namespace
