#pragma once
// The encodings of text files. A file whose bytes are valid UTF-8 is taken as UTF-8; any other is
// taken as Windows-1252 and written back in it, so a file is read and saved without loss.

#include <string>
#include <string_view>

enum class TextEncoding {
    Utf8,
    Windows1252,
};

// True when bytes form valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Windows1252 when bytes are not valid UTF-8.
TextEncoding DetectEncoding(std::string_view bytes);

// The bytes of a file in the encoding given, as UTF-8 text. Windows-1252 bytes that name no
// character (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number, so they
// come back unchanged when the text is saved in Windows-1252 again.
std::string DecodeText(std::string_view bytes, TextEncoding encoding);

// UTF-8 text as the bytes of a file in the encoding given. A character Windows-1252 cannot hold is
// written as an HTML numeric character reference ("&#1078;"), so a page keeps its encoding and still
// shows the character; a byte that is not UTF-8 is written as '?'.
std::string EncodeText(std::string_view text, TextEncoding encoding);

// Appends the UTF-8 bytes of codePoint, which must be a Unicode scalar value.
void AppendUtf8(char32_t codePoint, std::string& out);

// DecodeText(bytes, DetectEncoding(bytes)).
std::string DecodeFileText(std::string_view bytes);
