#pragma once
// What an HTML text window knows besides its text, which lives only in the edit control.

#include <QPointer>
#include <string>

#include "model/TextEncoding.h"
#include "workspace/MapChild.h"

struct AppSettings;

struct TextWindowRecord {
    // The window of the linked map; it may close at any time, and the link then reads none.
    QPointer<MapChild> mapWindow;
    AppSettings* settings = nullptr;
    std::string path;  // the HTML file shown; empty until the window has one
    // The encoding the file was read in, kept when it is saved (see SaveTextFile).
    TextEncoding encoding = TextEncoding::Utf8;
    // The line end of the lines that have none of their own (see TextFileIo): the file's most
    // frequent one.
    std::string lineEnd = "\r\n";
};
