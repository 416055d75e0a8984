#pragma once
// Small text tests shared by the HTML scanners. Letter case is folded for ASCII letters only, as
// the scanners have always done: tag and attribute names are ASCII.

#include <string_view>

bool IsBlank(char c);   // space or tab
std::string_view TrimBlanks(std::string_view text);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
