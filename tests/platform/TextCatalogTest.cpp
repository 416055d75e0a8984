/*
 * Tests the text catalogue by filling numbered placeholders from a table of patterns, then by
 * looking up texts before, during and after a translator is set. The translator is shared state,
 * so that second test has to install and remove it in order.
 */
#include "platform/TextCatalog.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct FillCase {
    const char* pattern;
    std::initializer_list<std::string_view> args;
    const char* want;
};

// A stand-in catalogue: one German text, everything else unknown.
std::string German(const char* context, const char* english)
{
    if (std::strcmp(context, "Checker") == 0 && std::strcmp(english, "HREF is empty") == 0)
        return "HREF ist leer";
    // Handing the English back marks the text as unknown, which the "Other" context relies on
    // below.
    return english;
}

}  // namespace

TEST(TextCatalog, FillInPutsEachArgumentWhereItsNumberStands)
{
    const FillCase cases[] = {
        {"map \"%1\" area %2", {"nav", "3"}, "map \"nav\" area 3"},
        {"Bereich %2 der Karte \"%1\"", {"nav", "3"}, "Bereich 3 der Karte \"nav\""},  // reordered
        {"%1: %1", {"x"}, "x: x"},
        {"Unable to open %1", {"50%2 off.htm"}, "Unable to open 50%2 off.htm"},  // not read again
        {"%2 and %1", {"only"}, "%2 and only"},  // no second argument: left as written
        {"100% sure, %", {}, "100% sure, %"},
        {"%0 %a", {"x"}, "%0 %a"},
    };
    for (const FillCase& c : cases)
        EXPECT_EQ(FillIn(c.pattern, c.args), c.want) << c.pattern;
}

TEST(TextCatalog, TextsStayEnglishUntilATranslatorIsSet)
{
    EXPECT_EQ(Translated("Checker", "HREF is empty"), "HREF is empty");
    SetTextTranslator(&German);
    EXPECT_EQ(Translated("Checker", "HREF is empty"), "HREF ist leer");
    EXPECT_EQ(Translated("Other", "HREF is empty"), "HREF is empty");
    // Removing the translator is both the last step tested and the cleanup: tests run afterwards
    // in this process would otherwise get German.
    SetTextTranslator(nullptr);
    EXPECT_EQ(Translated("Checker", "HREF is empty"), "HREF is empty");
}
