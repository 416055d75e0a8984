/*
 * Checks the reader that picks one number out of the settings file's text, and the function that
 * works out where that file is. Both have to agree with what the settings store does, since they
 * read its file without going through it. The reader is strict: a value in another form gives no
 * number rather than a guess.
 */
#include "model/StoredSettingsFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(StoredSettingsFile, ReadsANumberOnlyAsTheStoreWritesOne)
{
    struct Case {
        const char* text;
        std::optional<int32_t> want;
    };
    // A number is "dword:" and exactly eight hexadecimal digits in either case, so 0000000A gives
    // 10 and ffffffff gives -1, while "dword:1" gives nothing. The whole name must match: JPEG2560
    // is not JPEG256.
    const Case cases[] = {
        {"[General]\nJPEG256=dword:00000000\n", 0},
        {"[General]\nMIN_SIZE=dword:00000004\nJPEG256=dword:00000001\n", 1},
        {"[General]\r\nJPEG256=dword:0000000A\r\n", 10},
        {"JPEG256 = dword:ffffffff\n", -1},              // before any section: [General]
        {"[General]\nJPEG256=\"dword:00000002\"\n", 2},  // quoted by hand
        {"[General]\nJPEG256=dword:00000001", 1},        // no line end at the end
        {"", std::nullopt},
        {"[General]\nMIN_SIZE=dword:00000004\n", std::nullopt},
        {"[Other]\nJPEG256=dword:00000001\n", std::nullopt},
        {"[General]\nJPEG256=sz:1\n", std::nullopt},
        {"[General]\nJPEG256=dword:1\n", std::nullopt},
        {"[General]\nJPEG256=dword:0000000g\n", std::nullopt},
        {"[General]\nJPEG2560=dword:00000001\n", std::nullopt},
        {"[General]\njpeg256=dword:00000001\n", std::nullopt},  // names are exact, as QSettings has them here
    };
    for (const Case& c : cases) {
        const std::optional<int32_t> have = StoredNumberIn(c.text, "JPEG256");
        EXPECT_EQ(have, c.want) << "\"" << c.text << "\": have " << (have ? std::to_string(*have) : "none");
    }
}

TEST(StoredSettingsFile, FileIsUnderTheConfigFolderNamedByTheKeyPath)
{
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    // Copied because the pointer from getenv may no longer be valid once setenv has changed the
    // variable.
    const std::string restoreConfig = savedConfig != nullptr ? savedConfig : "";
    const char* savedHome = std::getenv("HOME");
    const std::string restoreHome = savedHome != nullptr ? savedHome : "";

    setenv("XDG_CONFIG_HOME", "/tmp/config", 1);
    EXPECT_EQ(StoredSettingsFilePath("Software\\Orvalis\\ZONWR"), "/tmp/config/Orvalis/ZONWR.conf");
    // A leading "Software" is left out of the path, so both key paths name the same file.
    EXPECT_EQ(StoredSettingsFilePath("Orvalis\\ZONWR"), "/tmp/config/Orvalis/ZONWR.conf");
    // Without the variable the path falls back to .config under HOME.
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(StoredSettingsFilePath("Software\\Orvalis\\ZONWR"), "/home/someone/.config/Orvalis/ZONWR.conf");

    setenv("HOME", restoreHome.c_str(), 1);
    // A variable that was not set before stays unset, as the test left it.
    if (savedConfig != nullptr)
        setenv("XDG_CONFIG_HOME", restoreConfig.c_str(), 1);
}

}  // namespace
