#pragma once
// The settings file the settings store keeps (app/SettingsStore, an INI file written through
// QSettings), read in plain C++ by a program that must not load Qt to learn one value: the
// command-line tool's JPEG preference. Only what the store writes is understood: numbers as
// "NAME=dword:XXXXXXXX" lines of the [General] section (or before any section).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Where the store keeps a key path such as "Software\Maker\Program": $XDG_CONFIG_HOME, else
// $HOME/.config, then the path's parts after a leading "Software" joined by '/', then ".conf".
std::string StoredSettingsFilePath(std::string_view keyPath);

// A value as the store writes a number, "dword:" and eight hex digits; none for anything else.
std::optional<int32_t> StoredNumberOf(std::string_view value);

// The number stored under name in the file's text; none when it is missing, in another section or
// not a number as the store writes one.
std::optional<int32_t> StoredNumberIn(std::string_view fileText, std::string_view name);
