#pragma once
// How map text travels between a map window and the HTML text window of its file. The carrier is
// the clipboard: a map window puts its map's HTML there and the text window pastes it over the map's
// old block. A map and a text window find each other through the workspace, by the map's htmlFile
// and the text window's path; neither owns the other.

#include <functional>
#include <string>
#include <vector>

class MapChild;
class TextWindow;
struct ImageMap;

// "ClipBoard" of a map window: the IMG header and the MAP block go onto the clipboard. A map
// without areas is not copied; the status line says "No Selection Areas".
void SaveMapToClipboard(MapChild& mapWindow, ImageMap& map);

// "File" of a map window: puts the map into the text window of its HTML file. With such a window
// open, the map's old block there is selected and pasted over in three short steps (link and bring
// to the front; copy and select; paste), each queued after the previous one so the text window is
// in front before the selection and the paste. Without one, asks for a file and opens or builds the
// page for it. The steps stop quietly when the map window or the text window goes away between.
//
// saved, when given, is called once the save is over: true when the map went into a page (its
// old block replaced, or a new page built around it), false when nothing was written or the map
// only waits on the clipboard for the user to paste it (no areas, the file dialog cancelled, a
// page already open elsewhere or on disk, a window gone between the steps).
void SaveMapToFile(MapChild& mapWindow, ImageMap& map, std::function<void(bool saved)> saved = {});

// Selects the linked map's block in the text: from the first line holding the name the block
// carries (NameInPage, so a renamed map still finds its old block) and a MAP start tag to the end of
// the next line holding a MAP end tag, without that line's line end. Selects nothing when either
// line is missing, so a following paste inserts at the caret.
void SelectMapBlock(TextWindow& textWindow);

// The writing half of the closing exchange: with autoSaveHtml set, every map window of the text
// window's file writes its map into the text, and the file is saved when a map changed it. Nothing
// closes. Answers the map windows whose map the user would not put over the page's own map of
// its name: they stay open when the text window goes.
std::vector<MapChild*> WriteMapsInOnClose(TextWindow& textWindow);

// Runs when a text window is destroyed without a close having asked it first: the writing half,
// then every map window of the file closes (but those WriteMapsInOnClose answered).
void ClosingExchange(TextWindow& textWindow);

// "&Re-Load Maps": saves the text, asks whether to close every map window of the file,
// then opens a map window for each map of the saved file that has none.
void ReloadMaps(TextWindow& textWindow);
