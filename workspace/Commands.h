#pragma once
// Every command number of the menus and the toolbar (the area popup menu's are the editing core's,
// editor/EditorCommands.h). The frame builds its menus from these numbers and forwards a number it
// does not handle to the active window unchanged.

#include "editor/EditorCommands.h"

enum Command : int {
    // The "&Window" popup lists the open children as 3, 4, 5 ... in creation order.
    CMD_WINDOW_LIST_FIRST = 3,
    CMD_WINDOW_LIST_LAST = 1503,

    // Toolbar buttons.
    TB_NEW_MAP = 1524,
    TB_OPEN_HTML_FILE = 1525,
    TB_HELP = 1526,
    TB_SAVE = 1527,
    TB_MAP_PROPERTIES = 1528,
    TB_SAVE_TO_CLIPBOARD = 1529,
    TB_RECTANGLE = 1531,
    TB_CIRCLE = 1532,
    TB_POLYGON = 1533,
    TB_SAVE_AS = 1534,
    TB_OPEN_IMAGE_FILE = 1538,
    TB_UNDO = 1541,
    TB_REDO = 1542,

    CMD_OPEN_IMAGE_FILE = 2005,  // "Open &Image File..."

    CMD_OPEN_TEXT_FILE = 3001,  // "&Open Text File..."
    CMD_SAVE_TEXT_FILE = 3002,  // "&Save Text File..."
    CMD_SAVE_TEXT_AS = 3003,    // "Save Text &As..."
    CMD_PROPERTIES = 3004,      // "&Properties..."
    CMD_LOG_BUG = 3005,         // "&Log Bug_Enhancement"
    CMD_CLOSE = 3006,           // "&Close"
    CMD_EXIT = 3007,            // "E&xit"
    CMD_UNDO = 3008,            // "&Undo"
    CMD_CUT = 3009,             // "Cu&t"
    CMD_COPY = 3010,            // "&Copy"
    CMD_PASTE = 3011,           // "&Paste"
    CMD_DEL = 3012,             // "&Del"
    CMD_SELECT_ALL = 3013,      // "Select &All"
    CMD_NEW_MAP = 3014,         // "&New Map"
    CMD_OPEN_HTML_FILE = 3015,  // "&Open Html File..."
    CMD_RELOAD_MAPS = 3018,     // "&Re-Load Maps"
    CMD_MAP_PROPERTIES = 3019,  // "&Map Properties..."
    CMD_CASCADE = 3020,         // "&Cascade"
    CMD_TILE = 3021,            // "&Tile"
    CMD_ARRANGE_ICONS = 3022,   // "Arrange &Icons"
    CMD_CLOSE_ALL = 3023,       // "Close &All"
    CMD_HELP_CONTENTS = 3024,   // "&Contents"
    CMD_ABOUT = 3025,           // "&About Zonewright..."

    CMD_SAVE_MAP_TO_CLIPBOARD = 4001,  // "ClipBoard" under "Save Map &To..."
    CMD_SAVE_MAP_TO_FILE = 4002,       // "File" under "Save Map &To..."
    CMD_SAVE_MAP_TO_SVG = 4003,        // "&SVG..." under the map window's "Save Map &To..."
    CMD_CHECK_MAP = 4010,              // "&Check Map" in the map window's "&File"
    CMD_CHECK_PAGE = 4011,             // "C&heck Page" in the text window's "&File"

    // "Recent &Files" in every "&File" popup: the entries, newest first, then removing the
    // entries whose files are gone.
    CMD_RECENT_FILE_FIRST = 4100,
    CMD_RECENT_FILE_LAST = 4107,
    CMD_REMOVE_MISSING_RECENT_FILES = 4108,
    CMD_REDO = 4012,  // "&Redo" in the map window's "&Edit" (its "&Undo" is CMD_UNDO)

    // The map window's "&View": zoom steps, the levels, fit, and the area list.
    CMD_VIEW_AREA_LIST = 4030,  // "Area &List"
};
