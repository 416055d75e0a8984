/*
 * Finds the settings file's path from the environment and a key path, and reads one number out of
 * the file's text. The text is handed in by the caller, as no file is opened here. StoredNumberIn
 * finds the line and leaves its value to StoredNumberOf, which accepts one exact form.
 */
#include "model/StoredSettingsFile.h"

#include <cstdlib>

namespace {

constexpr std::string_view kNumberPrefix = "dword:";
constexpr size_t kHexDigits = 8;

std::string_view Trimmed(std::string_view text)
{
    // '\r' is among the blanks because lines are split at '\n' alone, so CR LF files read the
    // same.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

}  // namespace

std::optional<int32_t> StoredNumberOf(std::string_view value)
{
    // The exact length means eight digits, which fill 32 bits and cannot overflow them.
    if (!value.starts_with(kNumberPrefix) || value.size() != kNumberPrefix.size() + kHexDigits)
        return std::nullopt;
    uint32_t number = 0;
    for (char c : value.substr(kNumberPrefix.size())) {
        uint32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = uint32_t(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = uint32_t(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = uint32_t(c - 'A' + 10);
        else
            return std::nullopt;
        // "dword:0000004b" gives 4, then 4 * 16 + 11 = 75.
        number = number << 4 | digit;
    }
    // The upper half of the range turns negative: ffffffff is read as -1.
    return int32_t(number);
}

std::string StoredSettingsFilePath(std::string_view keyPath)
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::string path;
    // A variable set to nothing counts as not set.
    if (configHome != nullptr && *configHome != '\0') {
        path = configHome;
    } else {
        const char* home = std::getenv("HOME");
        path = home != nullptr && *home != '\0' ? home : "";
        path += "/.config";
    }
    bool first = true;
    while (!keyPath.empty()) {
        const size_t cut = keyPath.find('\\');
        const std::string_view part = keyPath.substr(0, cut);
        keyPath = cut == std::string_view::npos ? std::string_view() : keyPath.substr(cut + 1);
        if (part.empty() || (first && EqualsIgnoringCase(part, "Software"))) {
            // Empty parts leave first as it was, so "\Software\Maker" still loses its "Software";
            // one further along is kept as a folder.
            first = part.empty() && first;
            continue;
        }
        first = false;
        path += '/';
        path += part;
    }
    return path + ".conf";
}

std::optional<int32_t> StoredNumberIn(std::string_view fileText, std::string_view name)
{
    bool inGeneral = true;  // lines before any section belong to [General]
    while (!fileText.empty()) {
        const size_t end = fileText.find('\n');
        const std::string_view line = Trimmed(fileText.substr(0, end));
        fileText = end == std::string_view::npos ? std::string_view() : fileText.substr(end + 1);
        if (line.starts_with('[')) {
            // Compared in exact case; a later [General] line switches matching on again.
            inGeneral = line == "[General]";
            continue;
        }
        const size_t equals = line.find('=');
        // The name must match in exact case, and lines without '=' are skipped.
        if (!inGeneral || equals == std::string_view::npos || Trimmed(line.substr(0, equals)) != name)
            continue;
        std::string_view value = Trimmed(line.substr(equals + 1));
        // QSettings puts quotes around a value only when it needs them; a number never does, but a
        // hand-edited file may have them.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // The store writes each name once.
        return StoredNumberOf(value);
    }
    return std::nullopt;
}
