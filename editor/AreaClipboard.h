#pragma once
// The one program-wide area clipboard slot shared by every map window. It holds nothing or
// one area value. Areas are copied through this slot, never through the system clipboard.

struct MapArea;

// Empties the slot, then stores a copy of `source` when one is given.
void CopyToAreaClipboard(const MapArea* source);

// The area held, or nullptr when the slot is empty. The slot keeps it, so the same area can be
// pasted again and again.
const MapArea* AreaClipboardContent();

// Empties the slot. Called when the program ends and by the popup's Delete.
void ClearAreaClipboard();
