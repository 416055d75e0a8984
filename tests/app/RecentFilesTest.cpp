// "Recent Files" in the File menus: pages and pictures the user opened, newest first, greyed
// once their file is gone and taken out by "Remove Missing Files"; choosing one opens it again.

#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMetaObject>
#include <QTemporaryDir>

#include "workspace/MapChild.h"
#include "workspace/TextChild.h"

#include "app/MdiFrame.h"
#include "app/RecentFiles.h"
#include "app/RecentFilesStore.h"
#include "model/ImageMap.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestFrame.h"
#include "workspace/ChildWindow.h"
#include "workspace/Commands.h"

namespace {

// Each test gets its own folder, prompts and frame, and starts from an empty stored list. The
// members are built before SetUp runs, so the frame already exists when the list is cleared; what
// a menu shows therefore has to come from the list as it is when the popup opens.
class RecentFiles : public ::testing::Test {
protected:
    void SetUp() override { SaveRecentFiles(RecentFileList{}); }

    // Returns the path of the copy even if copying failed: an ASSERT cannot be used in a function
    // that returns a value, so the failure is only recorded.
    QString Copy(const char* example)
    {
        const QString to = folder.filePath(QString::fromLatin1(example));
        EXPECT_TRUE(QFile::copy(QStringLiteral(ZW_TEST_SOURCE_DIR "/examples/") + example, to));
        return to;
    }
    // Commands may leave work in the event loop, so it is drained before the test looks at the
    // result.
    void Command(int command)
    {
        frame->Command(command);
        DrainEvents();
    }
    // The popup of that kind's File menu as it shows now: each entry's text and whether it can
    // be chosen.
    QList<std::pair<QString, bool>> Shown(MenuKind kind)
    {
        // The File menu is the first popup of its kind, and the submenu is found by its English
        // text, so these tests need the untranslated program.
        QMenu* recent = nullptr;
        for (QAction* action : frame->Menus()->Popups(kind).first()->actions())
            if (action->menu() != nullptr && action->text() == QLatin1String("Recent &Files"))
                recent = action->menu();
        EXPECT_NE(recent, nullptr);
        QList<std::pair<QString, bool>> shown;
        if (recent == nullptr)
            return shown;
        // Emitting the signal by name runs what is connected to it, as opening the menu would,
        // without putting a popup on the screen.
        QMetaObject::invokeMethod(recent, "aboutToShow");
        for (QAction* action : recent->actions())
            if (!action->isSeparator())
                shown << std::pair{action->text(), action->isEnabled()};
        return shown;
    }

    // Members are destroyed in reverse order: the frame goes first, while the prompts and the
    // folder it may still use exist.
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
};

}  // namespace

TEST_F(RecentFiles, OpenedPagesAndPicturesAreListedNewestFirstInEveryFileMenu)
{
    // An empty list shows a single greyed line and no "Remove Missing Files".
    EXPECT_EQ(Shown(MenuKind::Frame), (QList<std::pair<QString, bool>>{{"(empty)", false}}));
    const QString page = Copy("example.htm");
    Copy("shapes.gif");
    Copy("landscape.jpg");
    // The answer is queued before the command, which asks for the file while it runs.
    prompts.AnswerFile(page);
    Command(CMD_OPEN_HTML_FILE);
    // The page got on the list by being opened; the picture is noted directly, and being later it
    // goes on top.
    NoteRecentFile(folder.filePath(QStringLiteral("shapes.gif")));
    EXPECT_EQ(RecentFilePaths(), (QStringList{folder.filePath("shapes.gif"), page}));
    // The number is the place in the list, counted from 1, with & making it the access key. Both
    // files exist, so there is nothing to remove and the last entry is greyed.
    const QList<std::pair<QString, bool>> want{{"&1 " + folder.filePath("shapes.gif"), true},
                                               {"&2 " + page, true},
                                               {"&Remove Missing Files", false}};
    for (MenuKind kind : {MenuKind::Frame, MenuKind::Map, MenuKind::Text})
        EXPECT_EQ(Shown(kind), want) << "menu kind " << int(kind);
}

TEST_F(RecentFiles, AGoneFileIsGreyedUntilRemovedAndTheOthersStay)
{
    const QString page = Copy("example.htm");
    const QString picture = Copy("shapes.gif");
    NoteRecentFile(page);
    NoteRecentFile(picture);
    ASSERT_TRUE(QFile::remove(page));
    // The gone page keeps its place and its number; only its enabled state changes, and the
    // removal entry comes alive.
    EXPECT_EQ(Shown(MenuKind::Frame),
              (QList<std::pair<QString, bool>>{
                  {"&1 " + picture, true}, {"&2 " + page, false}, {"&Remove Missing Files", true}}));
    // Command numbers count from 0 where the menu counts from 1, so this is entry 2, the page. It
    // is sent straight to the frame because a greyed entry cannot be chosen from the menu.
    Command(CMD_RECENT_FILE_FIRST + 1);
    EXPECT_TRUE(TheFrame()->Windows().isEmpty()) << "a gone file opens nothing";
    Command(CMD_REMOVE_MISSING_RECENT_FILES);
    EXPECT_EQ(RecentFilePaths(), QStringList{picture});
}

TEST_F(RecentFiles, ChoosingAnEntryOpensAPageAsOpenHtmlFileAndAPictureInANewMapWindow)
{
    const QString page = Copy("example.htm");
    const QString picture = Copy("shapes.gif");
    Copy("landscape.jpg");
    NoteRecentFile(page);
    NoteRecentFile(picture);

    Command(CMD_RECENT_FILE_FIRST);  // the picture
    ASSERT_EQ(TheFrame()->Windows().size(), 1);
    auto* mapWindow = qobject_cast<MapChild*>(TheFrame()->Windows().first());
    ASSERT_NE(mapWindow, nullptr);
    const ImageMap* map = mapWindow->OwnedMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(QString::fromStdString(map->imageFile), picture);
    EXPECT_FALSE(map->imageBounds.IsEmpty()) << "the picture is loaded";

    // The picture was already the newest, so opening it left the order alone and the page is still
    // the second entry.
    Command(CMD_RECENT_FILE_FIRST + 1);  // the page
    int textWindows = 0;
    for (ChildWindow* child : TheFrame()->Windows())
        textWindows += qobject_cast<TextChild*>(child) != nullptr;
    EXPECT_EQ(textWindows, 1);
    EXPECT_EQ(TheFrame()->Windows().size(), 4) << "the picture's window, the page's two maps and its text";
    EXPECT_EQ(RecentFilePaths().first(), page) << "opened again, the page is the newest";
}
