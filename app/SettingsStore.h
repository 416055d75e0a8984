#pragma once
// Loads and saves the settings record through the settings key (SettingsFile). Value names and
// kinds are the stored interface and never change: "XHATCH", "MIN_EWIN", "AUTOSVHTM",
// "BORDER_SIZE", "CURR_SEL", "MIN_SIZE" are numbers; "WINSIZE" and "HTMSUFX" are texts.

#include <string>
#include <string_view>

#include "model/AppSettings.h"

// The key path of the string table's entry 3.
inline constexpr std::string_view kSettingsKeyPath = "Software\\Orvalis\\ZONWR";
// The number of "Reduce JPEG pictures to 256 colours", which the command-line tool reads from the
// file itself (StoredSettingsFile) so as not to load Qt.
inline constexpr const char* kReduceJpegColoursName = "JPEG256";

// Resets settings to the defaults, then takes every stored value that is present and of its kind.
// A key that can be neither opened nor created leaves the defaults.
void LoadSettings(AppSettings& settings, std::string_view keyPath = kSettingsKeyPath);
// The same without creating the key when it is missing: for readers that change nothing (the
// command-line tool).
void ReadStoredSettings(AppSettings& settings, std::string_view keyPath = kSettingsKeyPath);
// Writes all the values, creating the key when missing. Other values in the key are left alone.
void SaveSettings(const AppSettings& settings, std::string_view keyPath = kSettingsKeyPath);

// The same for appSettings.
void LoadSettings();
void SaveSettings();

// The WINSIZE text of a frame rectangle, "%d|%d|%d|%d|" with top, left, right, bottom.
std::string FormatWindowRect(const Rect& rect);
// Splits at "|" and reads the first four pieces as top, left, right, bottom; a missing or
// unreadable number counts 0.
Rect ParseWindowRect(std::string_view text);
