#pragma once
// Capacities of the text fields of the records, counted in characters (UTF-8 code points), and the
// one helper that enforces them. Everything that stores text into a record goes through CutToCapacity.

#include <cstddef>
#include <string>
#include <string_view>

namespace TextCapacity {
inline constexpr size_t MapName = 50;
inline constexpr size_t Path = 260;  // imageFile, imageLocation, htmlFile
inline constexpr size_t Url = 260;
inline constexpr size_t Alt = 260;
inline constexpr size_t Title = 260;
inline constexpr size_t Target = 80;
inline constexpr size_t Other = 1100;
inline constexpr size_t HtmlSuffix = 24;
}  // namespace TextCapacity

// Number of characters in text. A byte that is not a UTF-8 continuation byte starts a character, so
// malformed input is still counted without reading past its end.
size_t CountCharacters(std::string_view text);

// The first maxChars characters of text. The cut never splits a character: continuation bytes stay
// with the character they belong to.
std::string CutToCapacity(std::string_view text, size_t maxChars);
