/*
 * Runs the settings store against a real file in a temporary configuration folder and checks both
 * sides of it: the record that comes back and the text on disk. The tests go in through
 * SaveSettings and LoadSettings, through SettingsFile for single values, or by writing the file's
 * text directly. Values carry their kind as a prefix, "dword:" for numbers and "sz:" for texts,
 * and a value of the wrong kind counts as missing, so its default applies. The plain file reader
 * is held to the same path and number form as the store.
 */
#include "app/SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempFolder.h"
#include "app/SettingsFile.h"
#include "model/StoredSettingsFile.h"

namespace {

namespace fs = std::filesystem;

// Points the user's configuration folder at a fresh temporary folder for each test.
class SettingsStoreTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        // The folder exists only after the base has run, and the variable must be set before a
        // test touches the store, which finds its file through it.
        TempFolderTest::SetUp();
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }

    fs::path StoreFile() const { return folder / "Orvalis" / "ZONWR.conf"; }

    void WriteStore(const std::string& lines)
    {
        // The store has not run yet, so its folder is missing and opening the file would fail
        // without this.
        fs::create_directories(StoreFile().parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the test loads it. Earlier content of the file is replaced.
        std::ofstream(StoreFile()) << "[General]\n" << lines;
    }

    std::string StoreText() const { return Slurp(StoreFile()); }

    // A whole default record to compare with or to change field by field, so that a test names
    // just the values it cares about.
    static AppSettings Defaults()
    {
        AppSettings settings;
        SetDefaultSettings(settings);
        return settings;
    }
};

TEST_F(SettingsStoreTest, EmptyStoreLoadsTheDefaultsAndTheFirstSaveWritesEveryValue)
{
    AppSettings settings;
    settings.borderSize = 77;  // loading starts from a zeroed record
    LoadSettings(settings);
    EXPECT_EQ(settings.invertAreas, 1);
    EXPECT_EQ(settings.drawHandles, 1);
    EXPECT_TRUE(settings.frameRect.IsNull());
    EXPECT_EQ(settings.minimizeEditWindows, 1);
    EXPECT_EQ(settings.htmlSuffix, "htm");
    EXPECT_EQ(settings.autoSaveHtml, 1);
    EXPECT_EQ(settings.borderSize, 1);
    EXPECT_EQ(settings.currentTool, 1);
    EXPECT_EQ(settings.minAreaSize, 4);
    EXPECT_EQ(settings.htmlStyle, 0) << "Classic";
    EXPECT_EQ(settings.reduceJpegColours, 1) << "JPEGs reduced to 256 colours as before";

    SaveSettings(settings);
    SettingsFile key;
    // Open does not create a key, so success here shows that SaveSettings made it.
    ASSERT_TRUE(key.Open(kSettingsKeyPath));
    int32_t number = 0;
    std::string text;
    // Loading would hide a value that was not written, because its default would take its place;
    // hence each name is read from the key itself.
    for (const char* name :
         {"XHATCH", "MIN_EWIN", "AUTOSVHTM", "BORDER_SIZE", "CURR_SEL", "MIN_SIZE", "HTMLSTYLE", "JPEG256"})
        EXPECT_TRUE(key.ReadNumber(name, number)) << name;
    EXPECT_TRUE(key.ReadText("WINSIZE", text));
    EXPECT_EQ(text, "0|0|0|0|");
    EXPECT_TRUE(key.ReadText("HTMSUFX", text));
    EXPECT_EQ(text, "htm");
}

TEST_F(SettingsStoreTest, StoredValuesRoundTrip)
{
    AppSettings settings = Defaults();
    // The values down to reduceJpegColours differ from the defaults checked in the test above, so
    // a field lost on the way would show up as its default.
    settings.invertAreas = 0;
    settings.frameRect = Rect{10, 20, 810, 620};
    settings.minimizeEditWindows = 0;
    // An empty suffix is a value of its own and must not come back as the default "htm".
    settings.htmlSuffix = "";
    settings.autoSaveHtml = 0;
    settings.borderSize = 3;
    settings.currentTool = 3;
    settings.minAreaSize = -7;  // the store takes any number
    settings.htmlStyle = 1;
    settings.reduceJpegColours = 0;
    settings.showAreaList = 1;
    settings.areaListWidth = 312;
    SaveSettings(settings);

    SettingsFile key;
    ASSERT_TRUE(key.Open(kSettingsKeyPath));
    std::string text;
    ASSERT_TRUE(key.ReadText("WINSIZE", text));
    // The text swaps the first two numbers of the Rect: Rect{10, 20, 810, 620} is stored as 20,
    // 10, 810, 620.
    EXPECT_EQ(text, "20|10|810|620|");
    key.Close();

    AppSettings loaded;
    LoadSettings(loaded);
    EXPECT_EQ(loaded, settings);
    AppSettings peeked;
    ReadStoredSettings(peeked);
    EXPECT_EQ(peeked, settings) << "reading without the right to create reads the same";
}

TEST_F(SettingsStoreTest, ReadingAStoreThatIsNotThereGivesTheDefaultsAndMakesNone)
{
    AppSettings settings;
    ReadStoredSettings(settings);
    EXPECT_EQ(settings, Defaults());
    SettingsFile key;
    // Open fails where there is no key, which shows that the read above left none behind.
    EXPECT_FALSE(key.Open(kSettingsKeyPath));
}

// The command-line tool reads the JPEG preference from the file without Qt: it must find the file
// the store writes and read the number as the store wrote it.
TEST_F(SettingsStoreTest, PlainReaderOfTheFileReadsWhatTheStoreSaved)
{
    EXPECT_EQ(StoredSettingsFilePath(kSettingsKeyPath), StoreFile().string());
    // 7 shows that the number passes through unchanged and is not reduced to 0 or 1.
    for (int32_t reduce : {0, 1, 7}) {
        AppSettings settings = Defaults();
        settings.reduceJpegColours = reduce;
        settings.htmlSuffix = "a=b, c;d";  // a text the INI file has to quote or escape
        SaveSettings(settings);
        const std::optional<int32_t> read = StoredNumberIn(StoreText(), kReduceJpegColoursName);
        ASSERT_TRUE(read) << StoreText();
        EXPECT_EQ(*read, reduce) << StoreText();
    }
}

TEST_F(SettingsStoreTest, StoredTextsLoadAsWritten)
{
    // Number values are eight hexadecimal digits of a signed 32-bit number: 0000000a loads as 10
    // and ffffffff as -1. The suffix has 30 characters, 26 letters and 4 digits, so the cut to 24
    // ends at "x".
    WriteStore(
        "WINSIZE=sz:20|10|810|620|\n"
        "HTMSUFX=sz:abcdefghijklmnopqrstuvwxyz1234\n"
        "XHATCH=dword:00000000\n"
        "BORDER_SIZE=sz:3\n"  // a number value holding text reads as missing
        "MIN_SIZE=dword:0000000a\n"
        "CURR_SEL=dword:ffffffff\n"
        "UNKNOWN=sz:kept\n");
    AppSettings settings;
    LoadSettings(settings);
    EXPECT_EQ(settings.frameRect, (Rect{10, 20, 810, 620}));
    EXPECT_EQ(settings.htmlSuffix, "abcdefghijklmnopqrstuvwx") << "cut to 24 characters";
    EXPECT_EQ(settings.invertAreas, 0);
    // The default, not the 3 in the text: a number stored under the text prefix is not converted.
    EXPECT_EQ(settings.borderSize, 1);
    EXPECT_EQ(settings.minAreaSize, 10);
    EXPECT_EQ(settings.currentTool, -1);

    // Saving over a file written by hand must give the same forms for known values and leave the
    // unknown one in place.
    SaveSettings(settings);
    const std::string stored = StoreText();
    EXPECT_NE(stored.find("XHATCH=dword:00000000"), std::string::npos) << stored;
    EXPECT_NE(stored.find("WINSIZE=sz:20|10|810|620|"), std::string::npos) << stored;
    EXPECT_NE(stored.find("UNKNOWN=sz:kept"), std::string::npos) << "values the program does not know stay";
}

TEST_F(SettingsStoreTest, ValueKindsAreKeptApart)
{
    SettingsFile key;
    int32_t number = 0;
    std::string text;
    EXPECT_FALSE(key.ReadNumber("X", number)) << "no key";
    key.WriteNumber("X", 1);  // nothing without a key
    ASSERT_TRUE(key.Create(kSettingsKeyPath));
    key.WriteNumber("N", 5);
    // A text that looks like a stored number. It has to come back as text and must not be readable
    // as a number.
    key.WriteText("T", "dword:00000001");
    key.WriteText("L", std::string(150, 'l'));
    // QSettings takes an unquoted comma in an INI value as a list separator, so the text must be
    // written in a way that keeps it one string.
    key.WriteText("C", "a,b");
    EXPECT_FALSE(key.ReadText("N", text));
    EXPECT_FALSE(key.ReadNumber("T", number));
    ASSERT_TRUE(key.ReadText("T", text));
    EXPECT_EQ(text, "dword:00000001");
    ASSERT_TRUE(key.ReadText("L", text));
    // 150 characters were written; the read succeeds but gives back just as many as the read room
    // holds.
    EXPECT_EQ(text.size(), SettingsFile::kTextReadRoom);
    ASSERT_TRUE(key.ReadText("C", text));
    EXPECT_EQ(text, "a,b");
    EXPECT_FALSE(key.ReadText("missing", text));
}

TEST_F(SettingsStoreTest, SuffixTextsComeBackAsSaved)
{
    // Characters the INI form quotes or escapes, blanks at the ends, non-ASCII text.
    for (const char* suffix :
         {" htm ", "a;b", "a=b", "a,b", "#x", "a\\b", "\"q\"", "caf\xC3\xA9", "dword:00000001"}) {
        // The longest suffix here has 14 characters, below the limit of 24, so a difference comes
        // from the file's quoting and not from the cut.
        AppSettings settings = Defaults();
        settings.htmlSuffix = suffix;
        SaveSettings(settings);
        AppSettings loaded;
        LoadSettings(loaded);
        EXPECT_EQ(loaded.htmlSuffix, suffix)
            << "have \"" << loaded.htmlSuffix << "\", want \"" << suffix << "\"";
    }
}

TEST_F(SettingsStoreTest, UnusableStoreLeavesTheDefaults)
{
    // A file where the folder of the store must be: the key can be neither opened nor created.
    std::ofstream(folder / "Orvalis") << "not a folder";
    AppSettings settings;
    LoadSettings(settings);
    // Loading has no error to report: with no usable key the record simply holds the defaults.
    EXPECT_EQ(settings, Defaults());
    SaveSettings(settings);  // writes nothing and does not fail loudly
    EXPECT_FALSE(fs::is_directory(folder / "Orvalis"));
}

TEST(WindowRectText, MissingPiecesCountZero)
{
    EXPECT_EQ(ParseWindowRect("20|10|810|620|"), (Rect{10, 20, 810, 620}));
    // -5 goes to the Rect's second number, "x" is no number and gives 0, 7 is the third, and the
    // absent fourth piece gives 0.
    EXPECT_EQ(ParseWindowRect("-5|x|7"), (Rect{0, -5, 7, 0}));
    EXPECT_EQ(ParseWindowRect(""), Rect{});
    EXPECT_EQ(FormatWindowRect(Rect{-1, -2, 3, 4}), "-2|-1|3|4|");
}

}  // namespace
