#pragma once
// A map window's map written into the text of its page's text window, as an edit of the map's MAP
// element (MapWriteBack): what the user did not change stays byte for byte, and a map nobody
// changed changes nothing, so the page is not marked modified and not saved.

#include <QList>
#include <cstddef>
#include <vector>

class MapChild;
class QPlainTextEdit;
class TextWindow;
struct ImageMap;

enum class WriteInResult {
    Unchanged,  // the page already holds the map as it is
    Written,    // the map's element was edited
    NotFound,   // the page holds no element for the map: the caller pastes it at the caret
    Declined,   // the page has another map of that name and the user kept it
};

// Writes the map of mapWindow into the text of window; the map window's title then shows whether
// its map still counts as changed. A map that did not come from this page but whose name a map of
// the page carries asks first: "<page> already has a map named <name>. Replace it?".
WriteInResult WriteMapIntoText(TextWindow& window, MapChild& mapWindow);

// WriteMapIntoText for the map of every window of mapWindows, the page scanned once and the edits
// made from its end to its start, so a page of many maps is written in one pass. Answers how many
// maps changed the text; the windows whose map the page holds no element for are added to
// notFound, those whose user kept the page's own map of that name to declined.
int WriteMapsIntoText(TextWindow& window, const QList<MapChild*>& mapWindows,
                      std::vector<MapChild*>& notFound, std::vector<MapChild*>& declined);

// The part of WriteMapsIntoText that needs no window: every map of maps that the control's text holds
// an element of is written into it (its sources adopted), the edits made from the text's end to its
// start; the others are added to later. Answers how many maps changed the text.
int WriteFoundMapsIntoDocument(QPlainTextEdit& edit, const std::vector<ImageMap*>& maps,
                               std::vector<ImageMap*>& later);

// Selects the element map would be written into (see WriteMapIntoText); nothing when there is none.
void SelectElementOfMap(TextWindow& window, const ImageMap& map);

// After the writer's text of map was pasted at the byte offset pastedAt of the window's text: the
// element there is the map's own from now on.
void AdoptPastedMap(TextWindow& window, ImageMap& map, size_t pastedAt);

// The byte offset of the caret (the selection's start) in the window's text.
size_t CaretOffset(TextWindow& window);
