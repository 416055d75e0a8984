// The recent files in the settings key: values of their own, whole paths, and nothing else of
// the key touched.

#include "app/RecentFilesStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

class RecentFilesStoreTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        // The base must run first: it makes the folder that the variable below points to. The
        // variable in turn has to be set before a test loads or saves, or the user's own
        // configuration would be used.
        TempFolderTest::SetUp();
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    fs::path StoreFile() const { return folder / "Orvalis" / "ZONWR.conf"; }
};

TEST_F(RecentFilesStoreTest, TheListComesBackWholeUnderItsOwnValueNames)
{
    AppSettings settings;
    SetDefaultSettings(settings);
    settings.htmlSuffix = "html";
    // The settings are saved first so that the key already holds other values when the list is
    // written into it.
    SaveSettings(settings);

    // 11 + 300 + 9 = 320 characters, far beyond SettingsFile::kTextReadRoom, to which a
    // 150-character text is already cut.
    const std::string longPath = "/home/user/" + std::string(300, 'p') + "/page.htm";
    RecentFileList list;
    list.Add("/pictures/a b.gif");
    list.Add(longPath);
    SaveRecentFiles(list);

    const std::string stored = Slurp(StoreFile());
    EXPECT_NE(stored.find("RECENT1="), std::string::npos);
    EXPECT_NE(stored.find("RECENT2="), std::string::npos);
    EXPECT_EQ(LoadRecentFiles().Paths(), list.Paths())
        << "a path longer than the store's usual text room stays whole";

    AppSettings loaded;
    LoadSettings(loaded);
    EXPECT_EQ(loaded.htmlSuffix, "html") << "the settings' values are left alone";

    // The long path was added last and so stood first; without it the picture moves up to first
    // place.
    list.Remove(longPath);
    SaveRecentFiles(list);
    EXPECT_EQ(LoadRecentFiles().Paths(), list.Paths()) << "a shorter list leaves no old entry behind";
}

TEST_F(RecentFilesStoreTest, NoKeyMeansAnEmptyListAndCreatesNothing)
{
    EXPECT_TRUE(LoadRecentFiles().Paths().empty());
    // Checked after the load, since it is the load that must not create the file.
    EXPECT_FALSE(fs::exists(StoreFile()));
}

}  // namespace
