/*
 * Holds the process-wide settings record and the function that writes default values into a
 * record.
 */
#include "model/AppSettings.h"

// Starts zeroed; the defaults apply only once SetDefaultSettings has run.
AppSettings appSettings;

void SetDefaultSettings(AppSettings& settings)
{
    settings.invertAreas = 1;
    settings.drawHandles = 1;
    settings.frameRect = Rect{};
    settings.minimizeEditWindows = 1;
    settings.htmlSuffix = "htm";
    settings.autoSaveHtml = 1;
    settings.borderSize = 1;
    settings.currentTool = 1;
    settings.minAreaSize = 4;
    settings.htmlStyle = 0;
    settings.reduceJpegColours = 1;
}

void SetDefaultSettings()
{
    SetDefaultSettings(appSettings);
}
