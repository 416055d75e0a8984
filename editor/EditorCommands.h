#pragma once
// The command numbers the editing core answers (MapEditor::Command): the area popup menu's items
// and the requests that reach a map window from its toolbar and its properties dialog. They are
// part of the menus' numbering (workspace/Commands.h), so they never change.

enum EditorCommand : int {
    // Area popup menu of the map window.
    CMD_POPUP_RECTANGLE = 1504,   // "&Rectangle"
    CMD_POPUP_CIRCLE = 1505,      // "&Circle"
    CMD_POPUP_POLYGON = 1506,     // "&Polygon"
    CMD_POPUP_PROPERTIES = 1507,  // "&Properties"
    CMD_POPUP_DELETE = 1508,      // "&Delete"
    CMD_POPUP_COPY = 1509,        // "&Copy"
    CMD_POPUP_PASTE = 1511,       // "P&aste"

    // The map window's "&View" menu.
    CMD_ZOOM_IN = 4020,           // "Zoom &In"
    CMD_ZOOM_OUT = 4021,          // "Zoom &Out"
    CMD_ZOOM_LEVEL_FIRST = 4022,  // "&25 %" ... "1&600 %": one per zoom level, smallest first
    CMD_ZOOM_LEVEL_LAST = 4028,
    CMD_ZOOM_FIT = 4029,  // "&Fit in Window"

    CMD_RELOAD_IMAGE = 1553,  // reload the map's picture (after Map Properties chose another)
    CMD_SELECT_TOOL = 1554,   // a tool button; the detail says which: 0 rect, 1 circle, 2 polygon
};
