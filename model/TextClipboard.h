#pragma once
// Where the writer puts a map's text for pasting elsewhere. The program's implementation is the
// system clipboard (Qt side); tests record what they are given.

#include <string>

class TextClipboard {
public:
    virtual ~TextClipboard() = default;
    // Replaces the clipboard's text. False when the clipboard could not take it.
    virtual bool SetText(const std::string& text) = 0;
};
