#pragma once
// The system clipboard as the place the map writer hands its text to.

#include "model/TextClipboard.h"

class SystemClipboard : public TextClipboard {
public:
    bool SetText(const std::string& text) override;
};

// Empties the system clipboard, as every exchange does after its paste.
void EmptyClipboard();

// Whether the system clipboard holds text the map writer wrote: it opens with the header's
// comment or with the MAP tag.
bool ClipboardHoldsMapText();
