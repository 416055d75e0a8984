/*
 * Moves the settings record to and from named values of the settings key. Loading resets the
 * record first and then replaces the fields whose values can be read, so a partly filled key still
 * gives a complete record. Saving writes the fields under the same names. The frame rectangle
 * travels as one text, joined by FormatWindowRect and split by ParseWindowRect.
 */
#include "app/SettingsStore.h"

#include <array>
#include <cstdint>
#include <vector>

#include "app/SettingsFile.h"
#include "model/AsciiText.h"
#include "model/TextLimits.h"

namespace {

constexpr const char* kInvertAreas = "XHATCH";
constexpr const char* kFrameRect = "WINSIZE";
constexpr const char* kMinimizeEditWindows = "MIN_EWIN";
constexpr const char* kAutoSaveHtml = "AUTOSVHTM";
constexpr const char* kBorderSize = "BORDER_SIZE";
constexpr const char* kCurrentTool = "CURR_SEL";
constexpr const char* kMinAreaSize = "MIN_SIZE";
constexpr const char* kHtmlSuffix = "HTMSUFX";
constexpr const char* kHtmlStyle = "HTMLSTYLE";
constexpr const char* kReduceJpegColours = kReduceJpegColoursName;
constexpr const char* kShowAreaList = "AREALIST";
constexpr const char* kAreaListWidth = "AREALISTW";

// Reads into a local and assigns only on success, so the field keeps its default when the value is
// missing or is a text.
void ReadNumberInto(const SettingsFile& key, const char* name, int32_t& field)
{
    int32_t value = 0;
    if (key.ReadNumber(name, value))
        field = value;
}

bool OpenOrCreate(SettingsFile& key, std::string_view keyPath)
{
    return key.Open(keyPath) || key.Create(keyPath);
}

}  // namespace

std::string FormatWindowRect(const Rect& rect)
{
    std::string text;
    // A bar follows the last number too: top 10, left 20, right 300 and bottom 200 give
    // "10|20|300|200|".
    for (int32_t value : {rect.top, rect.left, rect.right, rect.bottom}) {
        text += std::to_string(value);
        text += '|';
    }
    return text;
}

Rect ParseWindowRect(std::string_view text)
{
    std::array<int32_t, 4> values{};
    size_t start = 0;
    for (int32_t& value : values) {
        // Past the last piece, start lies beyond the end, where substr would throw. For "10|20",
        // of size 5, start goes 0, 3, 6, and the loop stops with right and bottom still 0.
        if (start > text.size())
            break;
        const size_t bar = text.find('|', start);
        const size_t end = bar == std::string_view::npos ? text.size() : bar;
        value = ReadLeadingInteger(text.substr(start, end - start));
        start = end + 1;
    }
    // Rect takes left before top, the reverse of the stored order, so the first two values change
    // places.
    return Rect{values[1], values[0], values[2], values[3]};
}

namespace {

void ResetToDefaults(AppSettings& settings)
{
    // Assigning a fresh record drops whatever a field held before, whether or not
    // SetDefaultSettings sets that field.
    settings = AppSettings{};
    SetDefaultSettings(settings);
}

void ReadStoredValues(const SettingsFile& key, AppSettings& settings)
{
    ReadNumberInto(key, kInvertAreas, settings.invertAreas);
    // Cleared whatever the defaults say, so without a stored WINSIZE the rectangle is plain
    // Rect{}.
    settings.frameRect = Rect{};
    std::string text;
    if (key.ReadText(kFrameRect, text))
        settings.frameRect = ParseWindowRect(text);
    ReadNumberInto(key, kMinimizeEditWindows, settings.minimizeEditWindows);
    ReadNumberInto(key, kAutoSaveHtml, settings.autoSaveHtml);
    ReadNumberInto(key, kBorderSize, settings.borderSize);
    ReadNumberInto(key, kCurrentTool, settings.currentTool);
    ReadNumberInto(key, kMinAreaSize, settings.minAreaSize);
    ReadNumberInto(key, kHtmlStyle, settings.htmlStyle);
    ReadNumberInto(key, kReduceJpegColours, settings.reduceJpegColours);
    ReadNumberInto(key, kShowAreaList, settings.showAreaList);
    ReadNumberInto(key, kAreaListWidth, settings.areaListWidth);
    // Cut a second time, to the capacity of this field; ReadText applied only its general limit of
    // 100.
    if (key.ReadText(kHtmlSuffix, text))
        settings.htmlSuffix = CutToCapacity(text, TextCapacity::HtmlSuffix);
}

}  // namespace

void LoadSettings(AppSettings& settings, std::string_view keyPath)
{
    ResetToDefaults(settings);
    SettingsFile key;
    // The result needs no check: reads on a key that did not open return false, and the defaults
    // stay.
    OpenOrCreate(key, keyPath);
    ReadStoredValues(key, settings);
    key.Close();
}

void ReadStoredSettings(AppSettings& settings, std::string_view keyPath)
{
    ResetToDefaults(settings);
    SettingsFile key;
    if (key.Open(keyPath))
        ReadStoredValues(key, settings);
    key.Close();
}

void SaveSettings(const AppSettings& settings, std::string_view keyPath)
{
    SettingsFile key;
    // If the key can be neither opened nor created, the writes below do nothing.
    OpenOrCreate(key, keyPath);
    key.WriteNumber(kInvertAreas, settings.invertAreas);
    key.WriteText(kFrameRect, FormatWindowRect(settings.frameRect));
    key.WriteText(kHtmlSuffix, settings.htmlSuffix);
    key.WriteNumber(kAutoSaveHtml, settings.autoSaveHtml);
    key.WriteNumber(kMinimizeEditWindows, settings.minimizeEditWindows);
    key.WriteNumber(kBorderSize, settings.borderSize);
    key.WriteNumber(kCurrentTool, settings.currentTool);
    key.WriteNumber(kMinAreaSize, settings.minAreaSize);
    key.WriteNumber(kHtmlStyle, settings.htmlStyle);
    key.WriteNumber(kReduceJpegColours, settings.reduceJpegColours);
    key.WriteNumber(kShowAreaList, settings.showAreaList);
    key.WriteNumber(kAreaListWidth, settings.areaListWidth);
    key.Close();
}

void LoadSettings()
{
    LoadSettings(appSettings);
}

void SaveSettings()
{
    SaveSettings(appSettings);
}
