// The windows of real pages reaching each other through the frame's workspace: the whole road
// (open a page, draw, File, save, open it again), Close All over two open pages with auto-save on,
// Re-Load Maps, and a text window closed before its map windows and after them.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "HtmlEditFixture.h"
#include "editor/qt/MapClientView.h"
#include "editor/qt/MapWindow.h"
#include "htmledit/TextWindow.h"
#include "model/AppSettings.h"
#include "model/MapArea.h"
#include "workspace/Commands.h"

namespace {

// The helpers name windows by page path and map name and fetch them from the frame anew on each
// call. TextWindowOf and MapWindowOf give null when nothing matches, so a result has to be checked
// before it is used.
class WorkspaceRoad : public HtmlEditTest {
protected:
    // The example page under name, with its two pictures beside it; its path.
    std::string CopyExample(const std::string& name)
    {
        // Each copy of the page uses the same two pictures, and QFile::copy refuses to overwrite,
        // so a second page in the same folder must skip the ones already there.
        for (const char* picture : {"shapes.gif", "landscape.jpg"}) {
            const QString to = QString::fromStdString(PathOf(picture));
            if (!QFile::exists(to)) {
                EXPECT_TRUE(QFile::copy(Example(picture), to)) << picture;
            }
        }
        const std::string page = PathOf(name);
        // The page has no such check: copying to a name that already exists fails this
        // expectation, so each call in a test needs a name of its own.
        EXPECT_TRUE(QFile::copy(Example("example.htm"), QString::fromStdString(page)));
        return page;
    }

    void Open(const std::string& page)
    {
        prompts_.AnswerFile(QString::fromStdString(page));
        frame_->Command(CMD_OPEN_HTML_FILE);
        Settle(0);
    }

    TextWindow* TextWindowOf(const std::string& page) const
    {
        return qobject_cast<TextWindow*>(frame_->TextWindowOfPage(page));
    }

    // The page's map window of the map named name.
    MapWindow* MapWindowOf(const std::string& page, const std::string& name) const
    {
        // The first window with an equal name wins, and the comparison is exact, letter case
        // included. Two pages may hold maps of the same name, so the search stays within the
        // windows of one page.
        for (MapChild* window : frame_->MapWindowsOfPage(page))
            if (window->OwnedMap() != nullptr && window->OwnedMap()->name == name)
                return qobject_cast<MapWindow*>(window);
        return nullptr;
    }

    // Opens the page (its text window and its two map windows) and adds an area linked to url to
    // its map named name; that map's window.
    MapWindow* OpenWithAnArea(const std::string& page, const std::string& name, const std::string& url)
    {
        Open(page);
        EXPECT_NE(TextWindowOf(page), nullptr) << page;
        EXPECT_EQ(frame_->MapWindowsOfPage(page).size(), 2) << page;
        MapWindow* window = MapWindowOf(page, name);
        // The expectations above report without stopping, so a missing map window ends up here as
        // null and is returned as such; the tests assert on it.
        if (window != nullptr)
            AddLinkedArea(*window, url);
        return window;
    }

    // A rectangle with this link added to the map, as drawing one would.
    static void AddLinkedArea(MapWindow& window, const std::string& url)
    {
        MapArea area;
        area.shape = AreaShape::Rect;
        // The four numbers are left, top, right and bottom, not a size: this area is 30 wide and
        // 20 high and lies inside both example pictures.
        area.bounds = Rect{10, 10, 40, 30};
        area.SetUrl(url);
        // The area goes straight into the document instead of through mouse events, which still
        // leaves the map changed and so gives auto-save something to write.
        window.Document()->AppendArea(std::move(area));
    }

    static QString Example(const char* name)
    {
        // The compiler joins the directory macro to the literal, so the build must define it as a
        // quoted string. The path points at the examples themselves, which is why the tests work
        // on copies.
        return QStringLiteral(ZW_TEST_SOURCE_DIR "/examples/") + QLatin1String(name);
    }
};

// Every window is reached through the workspace, as the windows reach each other; the titles are
// only read to see what the user sees.
TEST_F(WorkspaceRoad, ExamplePageOpensDrawsGoesIntoItsPageSavesAndReopensWithTheNewArea)
{
    const std::string page = CopyExample("example.htm");
    // Set before the page opens, so that the text window starts minimized; the later check that
    // the File command brings it up depends on that.
    appSettings.minimizeEditWindows = 1;
    Open(page);

    MapWindow* shapes = MapWindowOf(page, "shapes");
    MapWindow* landscape = MapWindowOf(page, "landscape");
    ASSERT_NE(shapes, nullptr);
    ASSERT_NE(landscape, nullptr);
    EXPECT_EQ(shapes->Title(), QStringLiteral("shapes - example.htm"));
    EXPECT_EQ(landscape->Title(), QStringLiteral("landscape - example.htm"));
    EXPECT_EQ(shapes->Map()->AreaCount(), 3);
    EXPECT_EQ(landscape->Map()->AreaCount(), 2);
    EXPECT_EQ(shapes->Map()->imageBounds, (Rect{0, 0, 240, 160})) << "the GIF is loaded";
    EXPECT_EQ(landscape->Map()->imageBounds, (Rect{0, 0, 320, 200})) << "the JPEG is loaded";
    ASSERT_EQ(TextWindowCount(), 1) << "one text window for the page";
    TextWindow* text = TextWindowOf(page);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Title(), QString::fromStdString(page));
    EXPECT_TRUE(text->IsMinimized());
    EXPECT_EQ(frame_->ActiveWindow(), landscape) << "the last map opened is the active window";

    // A rectangle drawn over the grass, away from the house and the sun.
    frame_->BringToFront(*landscape, false);
    // The mouse positions are in the view's own coordinates. The bounds expected below equal the
    // press and release points, so the picture must be shown unscaled and from its top left
    // corner; (230, 180) still lies inside its 320 x 200 pixels.
    MapClientView& view = landscape->ClientView();
    QTest::mouseMove(&view, QPoint(170, 130));
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(170, 130));
    QTest::mouseMove(&view, QPoint(200, 160));
    QTest::mouseMove(&view, QPoint(230, 180));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(230, 180));
    Settle(0);
    ASSERT_EQ(landscape->Map()->AreaCount(), 3) << "the drawn area is added";
    // A new area is appended at the back, so the drawn one is the last of the three. Its bounds
    // are kept by value for the comparison after the page is closed and reopened.
    const Rect drawn = landscape->Map()->Areas().back().bounds;
    EXPECT_EQ(drawn, (Rect{170, 130, 230, 180}));
    EXPECT_TRUE(landscape->ShowsChangedMark());

    // "File" of the active map window, as the menu sends it.
    frame_->Command(CMD_SAVE_MAP_TO_FILE);
    Settle();
    // The File command moves the map into the text held by the text window, not yet onto the disk.
    // The change passes from one window to the other: the map's mark goes and the text window's
    // "*" comes.
    EXPECT_EQ(landscape->LinkedTextWindow(), text) << "the map window is linked to its page's text window";
    EXPECT_EQ(text->LinkedMap(), landscape->Map()) << "and the text window to its map";
    EXPECT_FALSE(landscape->ShowsChangedMark()) << "the map is written into the page's text";
    EXPECT_EQ(text->Title(), QString::fromStdString(page + "*"));
    EXPECT_FALSE(text->IsMinimized()) << "the exchange brings the text window up";

    text->HandleCommand(CMD_SAVE_TEXT_FILE);
    EXPECT_EQ(text->Title(), QString::fromStdString(page));
    const std::string saved = ReadFile(page);
    EXPECT_NE(saved.find("<MAP NAME=\"landscape\" >\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("HREF=\"sun.htm\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find('\r'), std::string::npos) << "the LF page keeps its line ends: " << saved;

    // With auto-save off, a map or text still unsaved would raise a question, so the empty message
    // list below shows that the two steps above saved everything.
    appSettings.autoSaveHtml = 0;
    frame_->Command(CMD_CLOSE_ALL);
    Settle(0);
    ASSERT_TRUE(frame_->Windows().isEmpty());
    EXPECT_TRUE(prompts_.Messages().empty()) << "the map and the text were written: nothing to ask";

    Open(page);
    MapWindow* again = MapWindowOf(page, "landscape");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Map()->AreaCount(), 3);
    EXPECT_EQ(again->Map()->Areas().back().bounds, drawn) << "the area drawn comes back where it was drawn";
    MapWindow* shapesAgain = MapWindowOf(page, "shapes");
    ASSERT_NE(shapesAgain, nullptr);
    EXPECT_EQ(shapesAgain->Map()->AreaCount(), 3);
    EXPECT_NE(TextWindowOf(page), nullptr) << "the page's text window opens with its maps";
}

TEST_F(WorkspaceRoad, CloseAllWithTwoPagesAndAutoSaveWritesEachPageItsOwnMaps)
{
    appSettings.autoSaveHtml = 1;
    const std::string first = CopyExample("first.htm");
    const std::string second = CopyExample("second.htm");
    // Both pages are copies of one example, so each holds a map called shapes and one called
    // landscape. A different map is changed in each, with a link of its own, so that a map written
    // into the wrong page shows up in its text.
    ASSERT_NE(OpenWithAnArea(first, "shapes", "first-only.htm"), nullptr);
    ASSERT_NE(OpenWithAnArea(second, "landscape", "second-only.htm"), nullptr);

    frame_->Command(CMD_CLOSE_ALL);
    Settle(0);

    EXPECT_TRUE(frame_->Windows().isEmpty());
    EXPECT_TRUE(prompts_.Messages().empty()) << "auto-save writes every changed map: nothing to ask";
    const std::string firstText = ReadFile(first);
    const std::string secondText = ReadFile(second);
    EXPECT_NE(firstText.find("first-only.htm"), std::string::npos) << firstText;
    EXPECT_EQ(firstText.find("second-only.htm"), std::string::npos) << "a map goes into its own page only";
    EXPECT_NE(secondText.find("second-only.htm"), std::string::npos) << secondText;
    EXPECT_EQ(secondText.find("first-only.htm"), std::string::npos);
}

TEST_F(WorkspaceRoad, ReloadMapsOpensTheClosedMapWindowOfThePageOnly)
{
    appSettings.autoSaveHtml = 0;
    const std::string page = CopyExample("page.htm");
    const std::string other = CopyExample("other.htm");
    Open(page);
    Open(other);
    MapWindow* shapes = MapWindowOf(page, "shapes");
    ASSERT_NE(shapes, nullptr);
    // One map window is destroyed while its page's text window stays open. That leaves a map in
    // the text without a window, which is the case the command has to handle.
    shapes->DestroyWindow();
    Settle(0);
    ASSERT_EQ(frame_->MapWindowsOfPage(page).size(), 1);
    MapWindow* landscape = MapWindowOf(page, "landscape");

    TextWindow* text = TextWindowOf(page);
    ASSERT_NE(text, nullptr);
    // The answer must be waiting before the command asks. With No, the windows already open stay
    // as they are and the missing one is opened.
    prompts_.AnswerMessage(PromptAnswer::No);  // "Do you wish to Reload ALL maps?"
    text->HandleCommand(CMD_RELOAD_MAPS);
    Settle(0);

    EXPECT_EQ(frame_->MapWindowsOfPage(page).size(), 2) << "the closed map opens again";
    EXPECT_NE(MapWindowOf(page, "shapes"), nullptr);
    EXPECT_EQ(MapWindowOf(page, "landscape"), landscape) << "an open map window is not opened twice";
    EXPECT_EQ(frame_->MapWindowsOfPage(other).size(), 2) << "the other page's windows are left alone";
    EXPECT_EQ(TextWindowCount(), 2) << "no second text window for the page";
}

TEST_F(WorkspaceRoad, TextWindowClosedBeforeItsMapWindowsTakesThemWithItsMapsWrittenIn)
{
    appSettings.autoSaveHtml = 1;
    const std::string page = CopyExample("page.htm");
    Open(page);
    MapWindow* landscape = MapWindowOf(page, "landscape");
    ASSERT_NE(landscape, nullptr);
    AddLinkedArea(*landscape, "grass.htm");

    TextWindow* text = TextWindowOf(page);
    ASSERT_NE(text, nullptr);
    text->HandleCommand(CMD_CLOSE);
    Settle(0);

    EXPECT_TRUE(frame_->Windows().isEmpty()) << "the page's map windows close with it";
    EXPECT_NE(ReadFile(page).find("grass.htm"), std::string::npos) << "written in before they went";
}

TEST_F(WorkspaceRoad, TextWindowClosedAfterItsMapWindowsLeavesThePageAsItIs)
{
    appSettings.autoSaveHtml = 1;
    const std::string page = CopyExample("page.htm");
    const std::string before = ReadFile(page);
    Open(page);
    for (MapChild* window : frame_->MapWindowsOfPage(page))
        window->RequestClose();
    Settle(0);
    ASSERT_TRUE(frame_->MapWindowsOfPage(page).isEmpty());
    TextWindow* text = TextWindowOf(page);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->LinkedMap(), nullptr) << "a map whose window went is not followed";

    text->HandleCommand(CMD_CLOSE);
    Settle(0);
    EXPECT_TRUE(frame_->Windows().isEmpty());
    EXPECT_TRUE(prompts_.Messages().empty()) << "unchanged maps and text: nothing to ask";
    EXPECT_EQ(ReadFile(page), before) << "nothing changed, nothing written";
}

// Two pages whose names differ only in letter case are two files here: closing the text window
// of one writes its own maps in and takes its own map windows, and leaves the other page's alone.
TEST_F(WorkspaceRoad, PagesDifferingOnlyInLetterCaseKeepTheirOwnWindows)
{
    appSettings.autoSaveHtml = 1;
    const std::string lower = CopyExample("page.htm");
    // The file system must tell letter case apart: where it does not, this name is already taken
    // by page.htm and the copy fails.
    const std::string upper = CopyExample("PAGE.htm");
    const std::string upperBefore = ReadFile(upper);
    // The map of the same name is changed on both pages, so its name cannot tell the two apart;
    // the page's path has to.
    ASSERT_NE(OpenWithAnArea(lower, "landscape", "lower-only.htm"), nullptr);
    MapWindow* upperLandscape = OpenWithAnArea(upper, "landscape", "upper-only.htm");
    ASSERT_NE(upperLandscape, nullptr);
    ASSERT_EQ(TextWindowCount(), 2);
    ASSERT_NE(TextWindowOf(lower), TextWindowOf(upper));

    TextWindowOf(lower)->HandleCommand(CMD_CLOSE);
    Settle(0);

    EXPECT_EQ(TextWindowCount(), 1);
    EXPECT_EQ(frame_->MapWindowsOfPage(upper).size(), 2) << "the other page's map windows stay open";
    EXPECT_EQ(MapWindowCount(), 2);
    const std::string lowerText = ReadFile(lower);
    EXPECT_NE(lowerText.find("lower-only.htm"), std::string::npos) << lowerText;
    EXPECT_EQ(lowerText.find("upper-only.htm"), std::string::npos) << "another page's map written in";
    EXPECT_EQ(ReadFile(upper), upperBefore) << "the other page is not written";
    EXPECT_TRUE(upperLandscape->ShowsChangedMark()) << "its map still waits to be written";
}

// A map changed and undone back to what its page holds is unchanged again: no "*", nothing asked
// on Close All, and the page keeps its bytes and its modification time, auto-save on or off.
TEST_F(WorkspaceRoad, AMapUndoneBackToItsPageIsNeitherAskedAboutNorWritten)
{
    for (int autoSave : {0, 1}) {
        appSettings.autoSaveHtml = autoSave;
        // Each round needs its own page, undone0.htm and undone1.htm, since a copy does not
        // overwrite the page of the round before.
        const std::string page = CopyExample("undone" + std::to_string(autoSave) + ".htm");
        // With the stamp three days in the past, a rewrite would show as a time of today even if
        // it wrote the same bytes. The comparison at the end is exact to the millisecond, so the
        // file system has to store that much.
        const QDateTime stamp = QDateTime::currentDateTime().addDays(-3);
        {
            // setFileTime needs an open file. The inner scope closes it again before the page is
            // read and opened, with the stamp as the last change.
            QFile file(QString::fromStdString(page));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        }
        const std::string before = ReadFile(page);
        Open(page);
        MapWindow* landscape = MapWindowOf(page, "landscape");
        ASSERT_NE(landscape, nullptr);
        AddLinkedArea(*landscape, "grass.htm");
        // Undo, redo and undo again: the mark follows whether the map equals what its page holds,
        // not how many changes were made.
        landscape->HandleCommand(CMD_UNDO);
        EXPECT_EQ(landscape->ShownTitle(), landscape->Title()) << "no changed mark, auto-save " << autoSave;
        landscape->HandleCommand(CMD_REDO);
        EXPECT_EQ(landscape->ShownTitle(), landscape->Title() + "*") << "redone away from the page";
        landscape->HandleCommand(CMD_UNDO);

        // Records so far are dropped so that the check below covers Close All alone.
        prompts_.ClearRecords();
        frame_->Command(CMD_CLOSE_ALL);
        Settle(0);
        EXPECT_TRUE(frame_->Windows().isEmpty());
        EXPECT_TRUE(prompts_.Messages().empty()) << "nothing to ask, auto-save " << autoSave;
        EXPECT_EQ(ReadFile(page), before) << "auto-save " << autoSave;
        EXPECT_EQ(QFileInfo(QString::fromStdString(page)).lastModified(), stamp) << "not written again";
    }
}

}  // namespace
