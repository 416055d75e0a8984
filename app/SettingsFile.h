#pragma once
// The settings key of the program, carried by an INI file under the user's configuration folder:
// the key path "Software\Orvalis\ZONWR" is the file $XDG_CONFIG_HOME/Orvalis/ZONWR.conf (a leading
// "Software" is dropped, the other parts become folders and the file name).
//
// A value is a number or a text, and stays one: numbers are stored as "dword:" and eight hex digits
// (the four bytes of the value), texts as "sz:" and the text. A value stored without either prefix
// (written by hand) reads as a text. Reading a value of the other kind fails as a missing value does.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QSettings;

class SettingsFile {
public:
    // Room of a text read: a longer text is cut to it.
    static constexpr size_t kTextReadRoom = 100;

    SettingsFile();
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Closes the key held, then opens an existing key. True when the key is open.
    bool Open(std::string_view keyPath);
    // Closes the key held, then opens the key, creating it (and its folders) when missing.
    bool Create(std::string_view keyPath);
    void Close();

    // False without a key, when the value is missing or when it is not a text. The text is cut
    // to room characters.
    bool ReadText(std::string_view name, std::string& text, size_t room = kTextReadRoom) const;
    // False without a key, when the value is missing or when it is not a number.
    bool ReadNumber(std::string_view name, int32_t& number) const;
    // Nothing without a key.
    void WriteText(std::string_view name, std::string_view text);
    void WriteNumber(std::string_view name, int32_t number);

    // The file that carries keyPath.
    static std::string FilePathOf(std::string_view keyPath);

private:
    bool ReadRaw(std::string_view name, std::string& raw) const;
    void WriteRaw(std::string_view name, const std::string& raw);

    std::unique_ptr<QSettings> settings_;
};
