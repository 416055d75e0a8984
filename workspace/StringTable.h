#pragma once
// The program's string table, keyed by the numbers its menus, dialogs and the store use.

#include <QString>

// The text of the entry, or an empty text when there is none.
QString StringTableText(int id);

enum StringId : int {
    STR_SETTINGS_KEY = 3,  // the settings store's key path
    STR_MAKER_NOTICE = 7,  // the About box's notice line
    STR_WEB_PAGE = 9,      // the maker's web page
    STR_EMAIL = 10,        // the maker's e-mail address
    STR_WEBSITE_BUTTON = 12,
    STR_BUG_REPORT_PAGE = 16,
    STR_HELP_FILE = 17,  // the help page, looked up beside the program
    STR_POPUP_FILE = 1401,
    STR_POPUP_EDIT = 1402,
    STR_POPUP_WINDOW = 1403,
    STR_POPUP_HELP = 1404,
    STR_POPUP_SAVE_MAP_TO = 3404,
};
