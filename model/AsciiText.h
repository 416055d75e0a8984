#pragma once
// Small text tests shared by the HTML scanners. Letter case is folded for ASCII letters only, as
// the scanners have always done: tag and attribute names are ASCII.

#include <cstdint>
#include <string_view>

bool IsBlank(char c);  // space or tab
std::string_view TrimBlanks(std::string_view text);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

// What atoi reads: leading white space, an optional sign, decimal digits; anything else ends the
// number and no digits give 0. A number beyond the 32-bit range stops at its limit, where atoi
// would run into undefined arithmetic.
int32_t ReadLeadingInteger(std::string_view text);
