#pragma once
// What an HTML text window knows besides its text, which lives only in the edit control.

#include <cstdint>
#include <string>

#include "model/TextEncoding.h"

class QPlainTextEdit;
class TextWindow;
struct AppSettings;
struct ImageMap;

struct TextWindowRecord {
    ImageMap* map = nullptr;            // the linked map; not owned, checked before each use
    QPlainTextEdit* edit = nullptr;     // the edit control, a child of window
    TextWindow* window = nullptr;
    int32_t pastedCount = 0;            // maps written into the text by the closing exchange
    AppSettings* settings = nullptr;
    std::string path;                   // the HTML file shown; empty until the window has one
    // The encoding the file was read in, kept when it is saved (see SaveTextFile).
    TextEncoding encoding = TextEncoding::Utf8;
    // The line end of the lines that have none of their own (see TextFileIo): the file's most
    // frequent one.
    std::string lineEnd = "\r\n";
};
