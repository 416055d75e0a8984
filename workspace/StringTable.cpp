/*
 * Looks up the program's fixed texts by number in a table built at compile time. StringTableText
 * walks the table and either translates the text or returns it as stored, as the entry's flag
 * says. QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the English in
 * the table; the translation is made at each lookup, so it follows the translators installed at
 * that moment. The context "StringTable" must be the same in the marks and in the lookup, or no
 * translation is found.
 */
#include "workspace/StringTable.h"

#include <QCoreApplication>
#include <array>

#include "workspace/Commands.h"

namespace {

// An entry with shown set needs its text wrapped in QT_TRANSLATE_NOOP, or the translation tools do
// not collect it. The entry does not own its text: the pointers here lead to literals, which last
// as long as the program.
struct StringEntry {
    int id;
    const char* text;
    bool shown;  // read by the user, so in the user's language; addresses and names stay as they are
};

// The maker's addresses are placeholders under example.org until the project has real ones.
constexpr std::array strings{
    StringEntry{STR_SETTINGS_KEY, "Software\\Orvalis\\ZONWR", false},
    StringEntry{STR_MAKER_NOTICE,
                QT_TRANSLATE_NOOP("StringTable", "Free software by the Zonewright developers"), true},
    StringEntry{STR_WEB_PAGE, "https://zonewright.example.org/", false},
    StringEntry{STR_EMAIL, "zonewright@example.org", false},
    StringEntry{STR_WEBSITE_BUTTON, QT_TRANSLATE_NOOP("StringTable", "Click HERE for Zonewright Website"),
                true},
    StringEntry{STR_BUG_REPORT_PAGE, "https://zonewright.example.org/bugs", false},
    StringEntry{STR_HELP_FILE, "zonwr.html", false},
    StringEntry{STR_POPUP_FILE, QT_TRANSLATE_NOOP("StringTable", "File operations"), true},
    StringEntry{STR_POPUP_EDIT, QT_TRANSLATE_NOOP("StringTable", "Undo and redo commands"), true},
    StringEntry{STR_POPUP_WINDOW, QT_TRANSLATE_NOOP("StringTable", "MDI Window commands"), true},
    StringEntry{STR_POPUP_HELP, QT_TRANSLATE_NOOP("StringTable", "Help commands"), true},
    StringEntry{STR_POPUP_SAVE_MAP_TO, QT_TRANSLATE_NOOP("StringTable", "Save Map To.."), true},
    StringEntry{3004, QT_TRANSLATE_NOOP("StringTable", "Zonewright Properties"), true},
    StringEntry{CMD_UNDO, QT_TRANSLATE_NOOP("StringTable", "Undo the last change"), true},
    StringEntry{CMD_REDO, QT_TRANSLATE_NOOP("StringTable", "Redo the change last undone"), true},
    StringEntry{3005, QT_TRANSLATE_NOOP("StringTable", "Log a Bug/Suggest an Enhancement"), true},
    StringEntry{3014, QT_TRANSLATE_NOOP("StringTable", "Open a New Map Window"), true},
    StringEntry{3015, QT_TRANSLATE_NOOP("StringTable", "Open Html File and Parse It"), true},
    StringEntry{3020, QT_TRANSLATE_NOOP("StringTable", "Arrange windows so they overlap"), true},
    StringEntry{3021, QT_TRANSLATE_NOOP("StringTable", "Arrange windows as non-overlapping tiles"), true},
    StringEntry{3022, QT_TRANSLATE_NOOP("StringTable", "Arrange icons at the bottom of the window"), true},
    StringEntry{3023, QT_TRANSLATE_NOOP("StringTable", "Close all windows"), true},
    StringEntry{3024, QT_TRANSLATE_NOOP("StringTable", "Zonewright Help File"), true},
    StringEntry{3025, QT_TRANSLATE_NOOP("StringTable", "About Zonewright"), true},
    StringEntry{4003,
                QT_TRANSLATE_NOOP("StringTable",
                                  "Save the map as a responsive SVG file, and the SVG on the clipboard"),
                true},
    StringEntry{4010,
                QT_TRANSLATE_NOOP("StringTable", "List what keeps the map from working for every visitor"),
                true},
    StringEntry{
        4011,
        QT_TRANSLATE_NOOP("StringTable", "List what keeps the page's maps from working for every visitor"),
        true},
};

}  // namespace

QString StringTableText(int id)
{
    // The first entry with the number wins, so a second one under the same number would never be
    // reached. STR_HELP_FILE gives "zonwr.html" in every language, while 3025 gives "About
    // Zonewright" or its translation.
    for (const StringEntry& entry : strings)
        if (entry.id == id)
            return entry.shown ? QCoreApplication::translate("StringTable", entry.text)
                               : QString::fromUtf8(entry.text);
    return {};
}
