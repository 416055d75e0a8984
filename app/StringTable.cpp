/*
 * Keeps fixed program texts, such as registry key, web addresses and command descriptions, in one
 * compile-time table and finds them by number. A lookup compares ids from the top of the table and
 * converts the matching text to a QString, leaving the table unchanged.
 */
#include "app/StringTable.h"

#include <array>

#include "app/Commands.h"

namespace {

// The text points at a string literal, which lives as long as the program, so an entry owns
// nothing.
struct StringEntry {
    // Must be unique: the search stops at the first match, so a later entry with the same id would
    // never be returned.
    int id;
    // Zero-terminated UTF-8, as the lookup decodes it.
    const char* text;
};

// The maker's addresses are placeholders under example.org until the project has real ones.
constexpr std::array strings{
    StringEntry{STR_REGISTRY_KEY, "Software\\Orvalis\\ZONWR"},
    StringEntry{STR_MAKER_NOTICE, "Free software by the Zonewright developers"},
    StringEntry{STR_WEB_PAGE, "https://zonewright.example.org/"},
    StringEntry{STR_EMAIL, "zonewright@example.org"},
    StringEntry{STR_WEBSITE_BUTTON, "Click HERE for Zonewright Website"},
    StringEntry{STR_BUG_REPORT_PAGE, "https://zonewright.example.org/bugs"},
    StringEntry{STR_HELP_FILE, "zonwr.html"},
    StringEntry{STR_POPUP_FILE, "File operations"},
    StringEntry{STR_POPUP_EDIT, "Undo and redo commands"},
    StringEntry{STR_POPUP_WINDOW, "MDI Window commands"},
    StringEntry{STR_POPUP_HELP, "Help commands"},
    StringEntry{STR_POPUP_SAVE_MAP_TO, "Save Map To.."},
    StringEntry{3004, "Zonewright Properties"},
    StringEntry{CMD_UNDO, "Undo the last change"},
    StringEntry{CMD_REDO, "Redo the change last undone"},
    StringEntry{3005, "Log a Bug/Suggest an Enhancement"},
    StringEntry{3014, "Open a New Map Window"},
    StringEntry{3015, "Open Html File and Parse It"},
    StringEntry{3020, "Arrange windows so they overlap"},
    StringEntry{3021, "Arrange windows as non-overlapping tiles"},
    StringEntry{3022, "Arrange icons at the bottom of the window"},
    StringEntry{3023, "Close all windows"},
    StringEntry{3024, "Zonewright Help File"},
    StringEntry{3025, "About Zonewright"},
    StringEntry{4003, "Save the map as a responsive SVG file, and the SVG on the clipboard"},
    StringEntry{4010, "List what keeps the map from working for every visitor"},
    StringEntry{4011, "List what keeps the page's maps from working for every visitor"},
};

}  // namespace

// Entries need no sorting, since the scan is linear: 3020 gives "Arrange windows so they overlap".
QString StringTableText(int id) {
    for (const StringEntry& entry : strings)
        if (entry.id == id) return QString::fromUtf8(entry.text);
    // An unknown id gives a null QString; no entry is empty, so an empty result means the id is
    // not listed.
    return {};
}
