/*
 * Checks the text helpers: cutting by characters, telling UTF-8 from Windows-1252, converting
 * between them, and unifying line ends. Text inside the program is UTF-8, so expected values are
 * spelled out as bytes. File bytes that are not valid UTF-8 are read as Windows-1252.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/TextEncoding.h"
#include "model/TextLimits.h"
#include "model/TextLines.h"

namespace {

TEST(CutToCapacity, CountsCharactersAndNeverSplitsOne)
{
    struct Case {
        const char* text;
        size_t capacity;
        const char* want;
    };
    // The capacity counts characters, not bytes: "a\xC3\xA9z" cut to 2 keeps three bytes.
    const Case cases[] = {
        {"abcdef", 3, "abc"},
        {"abc", 3, "abc"},
        {"ab", 5, "ab"},
        {"a\xC3\xA9z", 2, "a\xC3\xA9"},                   // é is one character of two bytes
        {"\xE2\x82\xAC\xE2\x82\xAC", 1, "\xE2\x82\xAC"},  // € is three bytes
        {"\xF0\x9F\x98\x80x", 1, "\xF0\x9F\x98\x80"},     // four bytes
        {"abc", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutToCapacity(c.text, c.capacity), c.want) << c.text << " cut to " << c.capacity;
    // Six bytes, 1 + 2 + 3, make three characters.
    EXPECT_EQ(CountCharacters("a\xC3\xA9\xE2\x82\xAC"), 3u);
}

TEST(TextEncoding, ValidUtf8IsKeptAndAnythingElseIsWindows1252)
{
    EXPECT_EQ(DetectEncoding("plain ascii"), TextEncoding::Utf8);
    EXPECT_EQ(DetectEncoding("caf\xC3\xA9"), TextEncoding::Utf8);
    // E9 opens a three-byte sequence in UTF-8, but nothing follows it here, so the text can't be
    // UTF-8.
    EXPECT_EQ(DetectEncoding("caf\xE9"), TextEncoding::Windows1252);
    EXPECT_EQ(DetectEncoding("\xC0\xAF"), TextEncoding::Windows1252) << "overlong form";
    EXPECT_EQ(DetectEncoding("\xED\xA0\x80"), TextEncoding::Windows1252) << "surrogate";
    EXPECT_EQ(DetectEncoding("\xE2\x82"), TextEncoding::Windows1252) << "truncated sequence";

    EXPECT_EQ(DecodeFileText("caf\xC3\xA9"), "caf\xC3\xA9");
    // Each single byte grows: E9 becomes the two bytes of é and 80 the three bytes of €.
    EXPECT_EQ(DecodeFileText("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
}

TEST(TextEncoding, EveryWindows1252ByteSurvivesARoundTrip)
{
    std::string all;
    // The range includes 81, 8D, 8F, 90 and 9D, to which Windows-1252 assigns no character; they
    // too must decode to something that encodes back to the same byte.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string text = DecodeText(all, TextEncoding::Windows1252);
    EXPECT_TRUE(IsValidUtf8(text));
    EXPECT_EQ(EncodeText(text, TextEncoding::Windows1252), all);
}

// A Windows-1252 page keeps its encoding whatever the text gains: a character the code page cannot
// hold becomes the numeric character reference a browser shows as that character.
TEST(TextEncoding, Windows1252WritesWhatItCannotHoldAsCharacterReferences)
{
    // The number in a reference is the decimal code point: D0 B6 is U+0436, hence 1078. Characters
    // the code page has become one byte, as € becomes 80, and a reference already in the text is
    // not escaped again.
    const struct {
        const char* text;
        const char* want;
    } cases[] = {
        {"\xD0\xB6\xD1\x83\xD0\xBA \xE2\x82\xAC", "&#1078;&#1091;&#1082; \x80"},  // "жук €"
        {"caf\xC3\xA9 \xE2\x80\x9C\xE4\xB8\xAD\xE2\x80\x9D", "caf\xE9 \x93&#20013;\x94"},
        {"\xF0\x9F\x98\x80!", "&#128512;!"},  // beyond the 16-bit range
        {"&#1078; stays as typed", "&#1078; stays as typed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeText(c.text, TextEncoding::Windows1252), c.want) << c.text;
    EXPECT_EQ(EncodeText("\xD0\xB6", TextEncoding::Utf8), "\xD0\xB6") << "UTF-8 holds everything";
}

TEST(NormalizeLineEnds, EveryLineEndBecomesOneLineFeed)
{
    // CR LF counts as one line end, but in "\r\r\n" the first CR stands alone, so that run gives
    // two line feeds.
    EXPECT_EQ(NormalizeLineEnds("ab\r\ncd\ne\rf\r\r\n"), "ab\ncd\ne\nf\n\n");
    EXPECT_EQ(NormalizeLineEnds("\r"), "\n");
}

}  // namespace
