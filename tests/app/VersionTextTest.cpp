/*
 * Checks how four comma-separated numbers are turned into a version text, for the program's own
 * versions and for short, long and malformed input.
 */
#include <gtest/gtest.h>

#include "workspace/VersionText.h"

TEST(VersionText, ProgramVersionsReadAsShown)
{
    EXPECT_EQ(GetProductVersionText().toStdString(), "1.0.01");
    EXPECT_EQ(GetFileVersionText().toStdString(), "5.17.200");
}

TEST(VersionText, ThirdAndFourthNumbersRunTogetherAndMissingPartsCountZero)
{
    // In "x,9y,,1" x counts as 0, 9y as 9 and the empty part as 0, giving "0.9.01". A fifth number
    // is dropped.
    const struct {
        const char* text;
        const char* want;
    } cases[] = {
        {"1,0,0,1", "1.0.01"}, {"5,17,20,0", "5.17.200"}, {"2, 3, 4, 5", "2.3.45"}, {"7,8", "7.8.00"},
        {"", "0.0.00"},        {"x,9y,,1", "0.9.01"},     {"1,2,3,4,5", "1.2.34"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatVersionText(QString::fromLatin1(c.text)).toStdString(), c.want)
            << "text \"" << c.text << "\"";
}
