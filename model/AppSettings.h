#pragma once
// The program's preferences: one record for the whole process. Areas and maps keep a pointer to
// appSettings, never a copy, so a change made by the properties dialog is seen at the next draw.
// Loading and saving live in app/SettingsStore.h (the store needs Qt Core; this record does not).

#include <cstdint>
#include <string>

#include "platform/Geometry.h"

struct AppSettings {
    int32_t invertAreas = 0;          // "XHATCH": invert the current area when it is decorated
    int32_t drawHandles = 0;          // no stored value; set to 1 after loading
    Rect frameRect;                   // "WINSIZE": the frame's outer rectangle, empty when unknown
    int32_t minimizeEditWindows = 0;  // "MIN_EWIN"
    std::string htmlSuffix;           // "HTMSUFX": at most TextCapacity::HtmlSuffix characters
    int32_t autoSaveHtml = 0;         // "AUTOSVHTM"
    int32_t borderSize = 0;           // "BORDER_SIZE": 1 to 3 in the dialog, any number in the store
    int32_t currentTool = 0;          // "CURR_SEL": 1 rectangle, 2 circle, 3 polygon
    int32_t minAreaSize = 0;          // "MIN_SIZE": 1 to 10 in the dialog, any number in the store
    int32_t htmlStyle = 0;            // "HTMLSTYLE": an HtmlStyle number; 0 (Classic) is the default
    int32_t reduceJpegColours = 0;    // "JPEG256": 1 reduces a JPEG to 256 colours, 0 keeps it whole
    int32_t showAreaList = 0;         // "AREALIST": 1 shows the area list beside the map windows
    int32_t areaListWidth = 0;        // "AREALISTW": the list's width in pixels as last left; 0 its own

    friend bool operator==(const AppSettings&, const AppSettings&) = default;
};

extern AppSettings appSettings;

// Puts the defaults into settings. A value-initialised AppSettings{} is the zeroed record.
void SetDefaultSettings(AppSettings& settings);

// SetDefaultSettings(appSettings).
void SetDefaultSettings();
