// A map window's life: creation from a prepared map, destruction, its messages and commands,
// the keys of the area clipboard and dropped files.

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

#include "MapWindowFixture.h"
#include "app/FrameToolbar.h"
#include "editor/AreaClipboard.h"
#include "editor/qt/MapClientView.h"
#include "htmledit/HtmlMapOpener.h"
#include "model/AppSettings.h"
#include "tests/model/MapMaking.h"
#include "tests/support/TestFrame.h"
#include "workspace/Commands.h"
#include "workspace/TextChild.h"

namespace {

// Adds a ready-made map with one area, and key and drop events sent straight to the window, so the
// tests need neither keyboard focus nor a real drag.
class MapWindowLife : public MapWindowFixture {
protected:
    // The page's path lies in the test's folder while pictureName stays as given, so a relative
    // name is looked up in that folder. No picture is written here: a test writes one first, or
    // leaves it out to see what the window does without it. The single rectangle from (10, 10) to
    // (50, 40) gives the tests an outline at known pixels.
    std::unique_ptr<ImageMap> PreparedMap(const std::string& pictureName)
    {
        ImageMap header;
        header.SetHtmlFile(QDir(folder.path()).filePath("page.htm").toStdString());
        header.SetName("nav");
        header.SetImageFile(pictureName);
        MapArea area;
        area.shape = AreaShape::Rect;
        area.bounds = Rect{10, 10, 50, 40};
        return NewMapOf({area}, std::move(header));
    }

    // sendEvent returns after the window has handled the key, but anything the window posts in
    // response still waits for DrainEvents.
    void Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(type, key, modifiers);
        QCoreApplication::sendEvent(window.get(), &event);
    }

    // Sends the entry and then the drop with the same data, both at (20, 20).
    void Drop(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        // Qt hands a drop only to the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        // A refused entry ends only this helper, as ASSERT returns from Drop and not from the
        // test. The entry has to be accepted even for a file that is no picture; such a file is
        // turned down at the drop.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &drop);
    }
};

// Counts what a map window tells its linked text window.
class TextWindowStandIn : public TextChild {
public:
    using TextChild::TextChild;
    std::string Path() const override { return std::string(); }
    void MapWindowClosed() override { ++closedMapWindows; }
    int closedMapWindows = 0;
};

TEST_F(MapWindowLife, PreparedMapIsAdoptedWithItsPictureOutlinesAndPageTitle)
{
    // A plain white picture makes any drawn mark show up as a changed colour.
    WritePicture("nav.bmp", 120, 90, [](int, int) { return QColor(255, 255, 255); });
    // A picture named relative to the page is found beside the page.
    std::unique_ptr<ImageMap> prepared = PreparedMap("nav.bmp");
    // Copied before the move, since prepared is null afterwards and the window's areas need
    // something to be compared with.
    const std::vector<MapArea> areas = prepared->Areas();
    OpenPreparedWindow(std::move(prepared));
    EXPECT_EQ(window->Title(), "nav - page.htm");
    EXPECT_EQ(Areas(), areas);
    EXPECT_FALSE(Document().Changed()) << "a map as its page holds it";
    EXPECT_EQ(Map().imageBounds, (Rect{0, 0, 120, 90}));
    const QImage screen = Screen();
    // (10, 20) lies on the rectangle's left edge and (30, 20) inside it. The inside stays white
    // because the pointer has not selected the area, so only its outline is drawn.
    EXPECT_EQ(screen.pixel(10, 20), qRgb(125, 125, 125)) << "outline drawn at the first paint";
    EXPECT_EQ(screen.pixel(30, 20), qRgb(255, 255, 255));
}

TEST_F(MapWindowLife, PreparedMapWithAMissingPictureStillOpensTitledWithItsAreas)
{
    // absent.gif is never written, so the title and the area can come only from the map itself,
    // and the picture has no surface.
    OpenPreparedWindow(PreparedMap("absent.gif"));
    EXPECT_EQ(window->Title(), "nav - page.htm");
    EXPECT_EQ(Areas().size(), 1u);
    EXPECT_EQ(Editor().GetPicture().Surface(), nullptr);
}

// A page's map keeps its areas, title and picture name whatever became of the picture: saving
// the map back must not drop its SRC. The window says why once it is up.
TEST_F(MapWindowLife, PreparedMapWhosePictureFailsToLoadKeepsItsPageAndSaysWhy)
{
    QFile broken(QDir(folder.path()).filePath("broken.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The length is given because the text holds zero bytes, and write() without it would stop
    // after the third byte. The 17 bytes are the six up to the last escaped zero, the ten of the
    // readable tail and the terminating zero.
    broken.write("BM\x10\0\0\0 truncated", 17);
    broken.close();
    OpenPreparedWindow(PreparedMap("broken.bmp"));
    DrainEvents();
    EXPECT_EQ(window->Title(), "nav - page.htm");
    EXPECT_EQ(Map().imageFile, "broken.bmp");
    EXPECT_EQ(Areas().size(), 1u);
    EXPECT_EQ(Editor().GetPicture().Surface(), nullptr);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text.toStdString(),
              "Map nav: \"" + QDir(folder.path()).filePath("broken.bmp").toStdString() +
                  "\": the file ends too early (truncated).");
}

// One message for the whole page, whatever number of its pictures cannot be shown.
TEST_F(MapWindowLife, PageWithPicturesMissingAndBrokenListsThemInOneMessage)
{
    // The three maps cover the three outcomes: gone.gif does not exist, text.png exists but holds
    // HTML, and fine.bmp loads. The message must name maps a and b in page order and leave c out.
    const QDir dir(folder.path());
    const QString page = dir.filePath("three.htm");
    QFile html(page);
    ASSERT_TRUE(html.open(QIODevice::WriteOnly));
    html.write(
        "<IMG SRC=\"gone.gif\" USEMAP=\"#a\">\r\n<MAP NAME=\"a\">\r\n</MAP>\r\n"
        "<IMG SRC=\"text.png\" USEMAP=\"#b\">\r\n<MAP NAME=\"b\">\r\n</MAP>\r\n"
        "<IMG SRC=\"fine.bmp\" USEMAP=\"#c\">\r\n<MAP NAME=\"c\">\r\n</MAP>\r\n");
    html.close();
    QFile text(dir.filePath("text.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("<html>not a picture</html>");
    text.close();
    WritePicture("fine.bmp", 20, 20);
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
    appSettings.autoSaveHtml = 0;
    // The page's path is queued first, because the frame's command takes it from the scripted
    // prompt.
    prompts.AnswerFile(page);
    frame->Command(CMD_OPEN_HTML_FILE);
    DrainEvents();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text.toStdString(),
              "The pictures of these maps cannot be shown:\n\n"
              "Map a: \"" +
                  dir.filePath("gone.gif").toStdString() +
                  "\": cannot be found.\n"
                  "Map b: \"" +
                  dir.filePath("text.png").toStdString() + "\": the file is not a picture.");
    EXPECT_NE(qobject_cast<MapChild*>(WindowTitled(QStringLiteral("b - three.htm"))), nullptr)
        << "the map opens without its picture";
    // Closes the windows while their frame still exists, and drains so that their queued work is
    // done before the frame goes at the end of the test.
    TheFrame()->CloseAllChildren();
    DrainEvents();
}

TEST_F(MapWindowLife, DestructionTellsTheTextWindowAndDestroysAnOpenPolygon)
{
    OpenNewWindow();
    OpenPictureFromMenu(WritePicture("p.bmp", 100, 100));
    // Declared in the test body and linked before any drawing, so it is still there when the
    // queued notice arrives.
    TextWindowStandIn text(workspace);
    window->LinkTextWindow(&text);
    Command(CMD_POPUP_POLYGON);
    // Two clicks leave the polygon unfinished, so the window is destroyed in the middle of a
    // drawing with the mouse grabbed.
    mouse->Click({10, 10});
    mouse->Click({60, 10});
    ASSERT_EQ(State().dragMode, DragMode::Drawing);
    EXPECT_EQ(QWidget::mouseGrabber(), &View()) << "an open polygon keeps the mouse";

    window->DestroyWindow();
    // The map and the editor are gone as soon as DestroyWindow returns, though the window object
    // itself lives on until the event loop runs. That is why the window can still be asked here.
    EXPECT_EQ(window->Map(), nullptr);
    EXPECT_EQ(window->Editor(), nullptr) << "the editor goes, and the open polygon with it";
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(text.closedMapWindows, 0) << "queued: the window is still on its way out";
    // The script goes while the view it was built on still exists. The fixture must then let go of
    // the window too, or its destructor would delete it a second time.
    mouse.reset();
    (void)window.release();  // DestroyWindow deletes it from the event loop
    DrainEvents();
    EXPECT_EQ(text.closedMapWindows, 1);
    // The explicit DestroyWindow and the later deletion of the object must together count as one
    // closing.
    EXPECT_EQ(workspace.windowsClosed, 1) << "the workspace is told once";
}

// A map window shows "name - page.htm"; a map of no page has only its name to show.
TEST_F(MapWindowLife, MapNameChangedTitlesWithThePageWhenTheMapHasOne)
{
    struct Case {
        std::string htmlFile;
        std::string title;
    } cases[] = {
        {"/pages/site/page.htm", "menu - page.htm"},
        {"", "menu"},
    };
    // The path is made up and need not exist, as only its last part, page.htm, goes into the
    // title. With an empty path the title has no dash and no page. Each round opens a new window,
    // so the second case takes nothing over from the first.
    for (const Case& c : cases) {
        OpenNewWindow();
        Map().SetName("menu");
        Map().SetHtmlFile(c.htmlFile);
        window->MapNameChanged();
        EXPECT_EQ(window->Title().toStdString(), c.title);
    }
}

// After Map Properties the window must still be known as the page's: a Re-Load that missed it
// would open a second window editing the same map.
TEST_F(MapWindowLife, ReloadAfterMapNameChangedOpensNoSecondWindowForTheMap)
{
    const QString page = QDir(folder.path()).filePath("example.htm");
    // Works on a copy in the test's folder, so the example in the source tree stays untouched.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZW_TEST_SOURCE_DIR "/examples/example.htm"), page));
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
    appSettings.autoSaveHtml = 0;
    prompts.AnswerFile(page);
    frame->Command(CMD_OPEN_HTML_FILE);
    DrainEvents();
    // Lists the titles of the map windows only, sorted so that a different window order after the
    // reload does not count as a difference.
    const auto mapTitles = [] {
        QStringList titles;
        for (ChildWindow* child : TheFrame()->Windows())
            if (qobject_cast<MapChild*>(child) != nullptr)
                titles << child->Title();
        titles.sort();
        return titles;
    };
    const QStringList opened = mapTitles();
    ASSERT_EQ(opened.size(), 2);
    auto* shapes = qobject_cast<MapChild*>(WindowTitled(QStringLiteral("shapes - example.htm")));
    ASSERT_NE(shapes, nullptr);
    shapes->MapNameChanged();
    EXPECT_EQ(shapes->Title().toStdString(), "shapes - example.htm");
    // A window opened a second time for the same map would add a third title to the two opened at
    // first, and the joined strings would differ.
    ReloadMapWindowsFromFile(*frame, page.toStdString(), frame.get());
    DrainEvents();
    EXPECT_EQ(mapTitles().join(", ").toStdString(), opened.join(", ").toStdString());
    TheFrame()->CloseAllChildren();
    DrainEvents();
}

TEST_F(MapWindowLife, SelectToolTakesTheToolItCarriesAndKeepsTheToolOnOtherValues)
{
    OpenNewWindow();
    // The command's detail and the stored setting count differently: detail 1 picks the circle,
    // which the setting keeps as 2. Detail 7 stands for no tool, so the circle from the first
    // command must remain.
    Command(CMD_SELECT_TOOL, 1);
    EXPECT_EQ(State().tool, AreaShape::Circle);
    EXPECT_EQ(appSettings.currentTool, 2);
    Command(CMD_SELECT_TOOL, 7);
    EXPECT_EQ(State().tool, AreaShape::Circle);
}

TEST_F(MapWindowLife, CtrlCCopiesCtrlVPastesAtTheLastMousePositionDeleteRemoves)
{
    OpenNewWindow();
    OpenPictureFromMenu(WritePicture("p.bmp", 200, 150));
    DrawRect({10, 10}, {40, 30});
    // Hovering over the area is enough to select it, and the copy takes the selected area.
    mouse->Move({20, 20});
    ASSERT_NE(Selected(), nullptr);
    Key(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(AreaClipboardContent(), nullptr) << "the copy is posted, not done at once";
    DrainEvents();
    ASSERT_NE(AreaClipboardContent(), nullptr);

    mouse->Move({100, 80});
    Key(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    DrainEvents();
    ASSERT_EQ(Areas().size(), 2u);
    // The copied area is 30 wide and 20 tall, and its top left corner goes to the pointer: (100,
    // 80) to (130, 100).
    EXPECT_EQ(Areas()[1].bounds, (Rect{100, 80, 130, 100}));

    // The pasted area and the clipboard are both there, so a cut that did work would show as a
    // missing area.
    Key(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier);
    DrainEvents();
    EXPECT_EQ(Areas().size(), 2u) << "Ctrl+X does nothing";

    mouse->Move({110, 90});
    // (110, 90) lies in the pasted area only, so the delete below cannot hit the drawn one.
    ASSERT_EQ(Selected(), &Areas()[1]);
    Key(QEvent::KeyPress, Qt::Key_Delete);
    EXPECT_EQ(Areas().size(), 2u) << "Delete acts on the key's release";
    // No drain is needed here: unlike copy and paste, the removal is done by the time the key
    // event returns.
    Key(QEvent::KeyRelease, Qt::Key_Delete);
    EXPECT_EQ(Areas().size(), 1u);
    EXPECT_NE(AreaClipboardContent(), nullptr) << "the Delete key leaves the clipboard alone";
}

TEST_F(MapWindowLife, DropTakesOnlyTheFirstFileAndIgnoresAFileThatIsNoPicture)
{
    OpenNewWindow();
    const QString notes = QDir(folder.path()).filePath("notes.txt");
    QFile text(notes);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    // The entry is accepted, but the drop leaves the map without a picture.
    Drop({QUrl::fromLocalFile(notes)});
    EXPECT_TRUE(Map().imageFile.empty());

    const QString first = WritePicture("first.pic.bmp", 40, 30);
    const QString second = WritePicture("second.bmp", 50, 50);
    // The web address comes first but is no local file, so it is passed over and first.pic.bmp
    // counts as the first file. The bounds of 40 by 30 show that second.bmp, at 50 by 50, did not
    // replace it.
    Drop({QUrl(QStringLiteral("https://example.invalid/x.gif")), QUrl::fromLocalFile(first),
          QUrl::fromLocalFile(second)});
    EXPECT_EQ(Map().imageFile, first.toStdString());
    EXPECT_EQ(Map().imageBounds, (Rect{0, 0, 40, 30}));
    // The name ends at the first dot, not the last: first.pic.bmp gives first, and both the map
    // and its window take it.
    EXPECT_EQ(window->Title(), "first");
    EXPECT_EQ(Map().name, "first");
}

// Inside the frame: the window is counted, tells the frame it is gone, and its menu commands
// arrive forwarded from the frame.
TEST_F(MapWindowLife, InsideTheFrameOpenImageFileArrivesForwardedFromTheFrame)
{
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
    // A null map asks for a new one, as in OpenNewWindow, but here the frame makes the window and
    // the fixture's own window pointer stays empty.
    MapChild* child = frame->OpenMapWindow(nullptr, frame.get());
    ASSERT_NE(qobject_cast<MapWindow*>(child), nullptr);
    DrainEvents();
    EXPECT_EQ(TheFrame()->ActiveChild(), child);
    prompts.AnswerFile(WritePicture("framed.bmp", 64, 48));
    frame->Command(CMD_OPEN_IMAGE_FILE);
    ASSERT_NE(child->OwnedMap(), nullptr);
    EXPECT_EQ(child->OwnedMap()->imageBounds, (Rect{0, 0, 64, 48}));
    EXPECT_EQ(child->Title(), "framed");
    // Taken while the child is still open, since the frame's own count follows only after its
    // delayed recount. The wait below is longer than that delay; a shorter one could still read
    // the old number.
    const int before = TheFrame()->CountWindows();
    child->DestroyWindow();
    DrainEvents();
    QTest::qWait(300);  // the frame recounts 200 ms after a child closed
    EXPECT_EQ(TheFrame()->WindowCount(), before - 1);
}

// The QA scenario: one window draws polygons, the other was switched to rectangles from its
// popup; activating the first from the Window menu must show Polygon pressed, not Rectangle.
TEST_F(MapWindowLife, ActivatedMapWindowShowsItsOwnToolOnTheToolbar)
{
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
    ChildWindow* polygonWindow = frame->OpenMapWindow(nullptr, frame.get());
    ASSERT_NE(polygonWindow, nullptr);
    DrainEvents();
    // Sent to the window itself, as its popup would do, and not through the frame.
    polygonWindow->HandleCommand(CMD_POPUP_POLYGON);
    ChildWindow* rectangleWindow = frame->OpenMapWindow(nullptr, frame.get());
    ASSERT_NE(rectangleWindow, nullptr);
    DrainEvents();
    rectangleWindow->HandleCommand(CMD_POPUP_RECTANGLE);
    DrainEvents();
    // Collects every pressed tool button, so two pressed at once or none at all fails the
    // comparison just as the wrong one does.
    const auto pressedTools = [&frame] {
        std::vector<int> pressed;
        for (int id : {TB_RECTANGLE, TB_CIRCLE, TB_POLYGON})
            if (frame->Toolbar()->Button(id)->isChecked())
                pressed.push_back(id);
        return pressed;
    };
    // The rectangle window was opened last and is active, so the toolbar starts out with the tool
    // that must not survive the switch.
    ASSERT_EQ(TheFrame()->ActiveChild(), rectangleWindow);
    ASSERT_EQ(pressedTools(), std::vector<int>{TB_RECTANGLE});

    // The first entry of the window list is the polygon window, opened first; the entry after it
    // is the rectangle window.
    frame->Command(CMD_WINDOW_LIST_FIRST);
    DrainEvents();
    ASSERT_EQ(TheFrame()->ActiveChild(), polygonWindow);
    // Checked apart from the toolbar: if the switch had changed the window's own tool, a matching
    // button would prove nothing.
    ASSERT_EQ(dynamic_cast<MapWindow*>(polygonWindow)->Editor()->State().tool, AreaShape::Poly)
        << "a drag here draws a polygon";
    EXPECT_EQ(pressedTools(), std::vector<int>{TB_POLYGON}) << "have the other window's tool shown";
    EXPECT_TRUE(frame->Toolbar()->Button(TB_OPEN_IMAGE_FILE)->isEnabled()) << "the refresh still runs";
    EXPECT_FALSE(frame->Toolbar()->Button(TB_SAVE_AS)->isEnabled());

    // Switching back shows that the toolbar follows the active window in both directions.
    frame->Command(CMD_WINDOW_LIST_FIRST + 1);
    DrainEvents();
    ASSERT_EQ(TheFrame()->ActiveChild(), rectangleWindow);
    EXPECT_EQ(pressedTools(), std::vector<int>{TB_RECTANGLE});
}

}  // namespace

// The changed mark sits beside the title the program set, so a window is still found by that
// title while its map is changed; a write takes the mark away again, and so does an undo or redo
// back to the map as it was last written.
TEST_F(MapWindowLife, ADrawnAreaMarksTheTitleUntilTheMapIsWrittenOrUndoneBackToIt)
{
    WritePicture("nav.bmp", 120, 90);
    OpenPreparedWindow(PreparedMap("nav.bmp"));
    EXPECT_EQ(window->windowTitle(), "nav - page.htm") << "as its page holds it";
    // The prepared map already holds one area, so the drawn one makes two.
    DrawRect(QPoint(40, 40), QPoint(80, 70));
    ASSERT_EQ(Areas().size(), 2u);
    // windowTitle() carries the mark, while Title() stays as the program set it.
    EXPECT_EQ(window->windowTitle(), "nav - page.htm*");
    EXPECT_EQ(window->Title(), "nav - page.htm");
    Command(CMD_UNDO);
    EXPECT_EQ(window->windowTitle(), "nav - page.htm") << "back to the map its page holds";
    Command(CMD_REDO);
    EXPECT_EQ(window->windowTitle(), "nav - page.htm*");
    // Saving to the clipboard counts as a write, so the map with two areas is now the unchanged
    // state.
    Command(CMD_SAVE_MAP_TO_CLIPBOARD);
    EXPECT_EQ(window->windowTitle(), "nav - page.htm");
    // The same undo took the mark away earlier and now sets it, because the written state has
    // moved from the map with one area to the map with two. The redo returns to the written state
    // and clears the mark.
    Command(CMD_UNDO);
    EXPECT_EQ(window->windowTitle(), "nav - page.htm*") << "the clipboard holds the drawn area";
    Command(CMD_REDO);
    EXPECT_EQ(window->windowTitle(), "nav - page.htm");
}
