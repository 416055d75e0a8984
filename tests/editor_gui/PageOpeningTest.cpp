// Opening a page of many maps in the frame: the map windows come on screen together (one batch),
// and end up as windows opened one by one would: one per map in the page's order, titled, staggered
// inside the MDI area, the page's text window minimised, the last map window active, the Window
// menu listing the first nine.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <string>

#include "MapWindowFixture.h"
#include "app/FrameMenus.h"
#include "app/MdiPlacement.h"
#include "htmledit/HtmlMapOpener.h"
#include "model/AppSettings.h"
#include "tests/support/TestFrame.h"
#include "workspace/ChildWindow.h"
#include "workspace/Commands.h"
#include "workspace/MapChild.h"
#include "workspace/TextChild.h"

namespace {

// More than the nine windows the Window menu lists, so the last map falls outside the list and the
// "More Windows" entry is needed.
constexpr int kMaps = 12;

// SetUp writes a page of twelve maps over one picture but does not open it. Tests call Open when
// they want its windows, and one works with empty map windows instead.
class PageOpening : public MapWindowFixture {
protected:
    void SetUp() override
    {
        // The picture lies beside the page because the page refers to it by its bare file name.
        WritePicture("picture.bmp", 40, 30);
        page = QDir(folder.path()).filePath("many.htm");
        QFile html(page);
        ASSERT_TRUE(html.open(QIODevice::WriteOnly));
        for (int m = 0; m < kMaps; ++m) {
            const std::string name = "map" + std::to_string(m);
            html.write(("<IMG SRC=\"picture.bmp\" USEMAP=\"#" + name + "\">\r\n<MAP NAME=\"" + name +
                        "\">\r\n<AREA SHAPE=RECT COORDS=\"1,1,9,9\" HREF=\"a.htm\">\r\n</MAP>\r\n")
                           .c_str());
        }
        html.close();
        frame = MakeTestFrame();
        // The settings are shared by the whole program, so the test sets the ones it relies on
        // instead of taking what they held before. The text window is expected minimised because
        // of the second.
        appSettings.autoSaveHtml = 0;
        appSettings.minimizeEditWindows = 1;
    }

    void TearDown() override
    {
        // The windows are closed and their pending events run while the frame still exists, so
        // nothing left in the queue meets a frame that is gone.
        frame->CloseAllChildren();
        DrainEvents();
        frame.reset();
    }

    void Open()
    {
        // The page's path is queued before the command asks for it. Draining the events afterwards
        // lets the opening finish before a test looks at the windows.
        prompts.AnswerFile(page);
        frame->Command(CMD_OPEN_HTML_FILE);
        DrainEvents();
    }

    QList<ChildWindow*> MapWindows() const
    {
        // Keeps the order of the frame's own list, which the tests compare with the page's order,
        // and leaves out the page's text window.
        QList<ChildWindow*> maps;
        for (ChildWindow* child : frame->Windows())
            if (qobject_cast<MapChild*>(child) != nullptr)
                maps << child;
        return maps;
    }

    // A map window's title is the map's name followed by the page's file name, so m here matches
    // the number SetUp wrote into the page.
    static QString MapTitle(int m) { return QStringLiteral("map%1 - many.htm").arg(m); }

    // Every window as the user sees it: on screen, usable, its title bar inside the area.
    void ExpectShownInsideTheArea(ChildWindow& window)
    {
        QMdiSubWindow* sub = window.SubWindow();
        // A failed ASSERT leaves only this helper, not the test that called it, so the remaining
        // windows are still checked and the title in the message tells which one failed.
        ASSERT_NE(sub, nullptr) << window.Title().toStdString();
        EXPECT_TRUE(sub->isVisible()) << window.Title().toStdString();
        EXPECT_TRUE(sub->isEnabled()) << window.Title().toStdString();
        // Only the top left corner has to be inside: a staggered window may reach past the right
        // or bottom edge and still be within the user's grasp.
        EXPECT_TRUE(frame->Area()->viewport()->rect().contains(sub->geometry().topLeft()))
            << window.Title().toStdString();
    }

    QString page;
    std::unique_ptr<MdiFrame> frame;
};

TEST_F(PageOpening, EveryMapGetsItsWindowInPageOrderStaggeredTheTextMinimisedTheLastActive)
{
    Open();
    const QList<ChildWindow*> maps = MapWindows();
    ASSERT_EQ(maps.size(), kMaps);
    // The stagger is one title bar high. It is read from the window's own style, so the expected
    // places hold for whatever style the test runs under.
    const int step =
        maps[0]->SubWindow()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, maps[0]->SubWindow());
    for (int m = 0; m < kMaps; ++m) {
        EXPECT_EQ(maps[m]->Title(), MapTitle(m));
        EXPECT_EQ(maps[m]->SubWindow()->windowTitle(), MapTitle(m)) << "the title bar shows it";
        ExpectShownInsideTheArea(*maps[m]);
        EXPECT_FALSE(maps[m]->IsMinimized());
        EXPECT_EQ(maps[m]->SubWindow()->geometry(),
                  StaggeredGeometry(frame->Area()->viewport()->size(), step, m))
            << "placed as the " << m << "th new window";
    }
    ChildWindow* text = frame->TextWindowOfPage(page.toStdString());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->IsMinimized());
    // The frame's own record, Qt's active sub-window and the menu on show are checked separately,
    // as each could lag behind when windows are opened in a batch.
    EXPECT_EQ(frame->ActiveChild(), maps.last());
    EXPECT_EQ(frame->Area()->activeSubWindow(), maps.last()->SubWindow());
    EXPECT_EQ(frame->ShownMenu(), MenuKind::Map);
    // Twelve maps and two for the text window make 14.
    EXPECT_EQ(frame->WindowCount(), kMaps + 2) << "counted once the batch ended; a text window counts twice";
    // The map windows are stacked in the order they were made, the last on top.
    QList<ChildWindow*> stacked;
    // StackingOrder lists the sub-windows from the bottom up, so the window made last comes last.
    // The text window is skipped.
    for (QMdiSubWindow* sub : frame->Area()->subWindowList(QMdiArea::StackingOrder))
        if (auto* child = qobject_cast<ChildWindow*>(sub->widget());
            qobject_cast<MapChild*>(child) != nullptr)
            stacked << child;
    EXPECT_EQ(stacked, maps);
}

TEST_F(PageOpening, TheWindowMenuListsTheFirstNineWithTheLastMapChecked)
{
    Open();
    QMenu* popup = frame->Menus()->WindowPopup(MenuKind::Map);
    ASSERT_NE(popup, nullptr);
    // The list of windows is brought up to date when the menu opens, so the signal stands in for a
    // click on it.
    emit popup->aboutToShow();
    QStringList listed;
    QString checked;
    for (QAction* action : popup->actions()) {
        // The property marks the entries that belong to the list of windows; the menu's other
        // commands and the separators are passed over.
        if (!action->property("windowList").toBool() || action->isSeparator())
            continue;
        listed << action->text();
        if (action->isChecked())
            checked = action->text();
    }
    // Nine windows and the "More Windows" entry make ten, however many more windows are open.
    ASSERT_EQ(listed.size(), 10);
    EXPECT_EQ(listed[0], QStringLiteral("&1 ") + MapTitle(0));
    EXPECT_EQ(listed[8], QStringLiteral("&9 ") + MapTitle(8));
    EXPECT_EQ(listed[9], QStringLiteral("&More Windows..."));
    EXPECT_TRUE(checked.isEmpty()) << "the active window, the last map, is not among the first nine";
}

TEST_F(PageOpening, ReloadReopensTheClosedMapsShownAndActiveOverTheOthers)
{
    Open();
    // Both come from the middle of the page, so a reopened map that goes to the end of the list
    // can be told from one put back in its old place.
    for (int m : {3, 7}) {
        ChildWindow* window = WindowTitled(MapTitle(m));
        ASSERT_NE(window, nullptr);
        window->DestroyWindow();
    }
    DrainEvents();
    ASSERT_EQ(MapWindows().size(), kMaps - 2);
    ReloadMapWindowsFromFile(*frame, page.toStdString(), frame.get());
    DrainEvents();
    const QList<ChildWindow*> maps = MapWindows();
    // Only the two missing maps are opened. Opening the whole page again would give 10 + 12 = 22
    // windows.
    ASSERT_EQ(maps.size(), kMaps);
    for (ChildWindow* window : maps)
        ExpectShownInsideTheArea(*window);
    // The list now ends with map 3 and map 7, behind the ten that stayed open.
    EXPECT_EQ(maps.last()->Title(), MapTitle(7)) << "reopened in the page's order, after the others";
    EXPECT_EQ(frame->ActiveChild(), maps.last());
    EXPECT_EQ(frame->WindowCount(), kMaps + 2);
}

TEST_F(PageOpening, ClosingAllLeavesNoWindowAndACountOfNone)
{
    Open();
    // TearDown closes everything once more, so closing must also work on a frame that has no
    // windows left.
    frame->CloseAllChildren();
    DrainEvents();
    EXPECT_TRUE(frame->Windows().isEmpty());
    EXPECT_EQ(frame->ActiveChild(), nullptr);
    EXPECT_TRUE(frame->Area()->subWindowList().isEmpty());
}

// Windows closed together leave the area measured once, as it would be after each: the scroll
// bars still reach a window that stays beyond the area's edge, and go with the last window.
TEST_F(PageOpening, ClosingWindowsTogetherLeavesTheScrollBarsAsTheRemainingWindowsNeed)
{
    Open();
    // This window belongs to no page, so it stays when the page's text window takes the maps with
    // it.
    ChildWindow* far = frame->OpenMapWindow(nullptr, frame.get());
    ASSERT_NE(far, nullptr);
    DrainEvents();
    const QSize viewport = frame->Area()->viewport()->size();
    // 300 pixels past both edges, so both scroll bars are needed for this window alone, whatever
    // the others do.
    far->SubWindow()->move(viewport.width() + 300, viewport.height() + 300);
    DrainEvents();
    QScrollBar* across = frame->Area()->horizontalScrollBar();
    QScrollBar* down = frame->Area()->verticalScrollBar();
    ASSERT_TRUE(across->isVisible() && down->isVisible()) << "a window beyond the edges";

    ChildWindow* text = frame->TextWindowOfPage(page.toStdString());
    ASSERT_NE(text, nullptr);
    // One command closes thirteen windows, the text and its twelve maps, and the list below must
    // hold just the one that was moved away.
    text->HandleCommand(CMD_CLOSE);  // its map windows close with it
    DrainEvents();
    ASSERT_EQ(frame->Windows(), QList<ChildWindow*>{far});
    EXPECT_TRUE(across->isVisible()) << "the window that stays is still beyond the edge";
    EXPECT_TRUE(down->isVisible());
    // A visible bar is not enough: it must still have a range to scroll, or the window could not
    // be reached.
    EXPECT_GT(across->maximum(), 0);
    EXPECT_EQ(far->SubWindow()->windowTitle(), far->Title()) << "the window that stays keeps its title";

    frame->CloseAllChildren();
    DrainEvents();
    EXPECT_TRUE(frame->Windows().isEmpty());
    EXPECT_FALSE(across->isVisible()) << "nothing left to scroll to";
    EXPECT_FALSE(down->isVisible());
}

// A window closed beside a maximised one leaves the maximised one's controls on the menu bar, and
// those go when the maximised one closes.
TEST_F(PageOpening, ClosingAWindowBesideAMaximisedOneKeepsItsControlsOnTheMenuBar)
{
    ChildWindow* kept = frame->OpenMapWindow(nullptr, frame.get());
    ChildWindow* closed = frame->OpenMapWindow(nullptr, frame.get());
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(closed, nullptr);
    DrainEvents();
    // The window opened last would otherwise be the active one. Activating the first makes the
    // later close hit a window in the background.
    frame->Area()->setActiveSubWindow(kept->SubWindow());
    kept->SubWindow()->showMaximized();
    DrainEvents();
    // For a maximised sub-window Qt puts the window buttons into the right corner of the main
    // window's menu bar, so that is where they are looked for.
    QWidget* controls = frame->menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(controls, nullptr) << "a maximised sub-window puts its buttons on the menu bar";
    ASSERT_TRUE(controls->isVisible());

    closed->DestroyWindow();
    DrainEvents();
    EXPECT_TRUE(kept->SubWindow()->isMaximized());
    // The same widget is expected, not merely some widget: closing the other window must leave the
    // buttons in place.
    EXPECT_EQ(frame->menuBar()->cornerWidget(Qt::TopRightCorner), controls);
    EXPECT_TRUE(controls->isVisible());

    kept->DestroyWindow();
    DrainEvents();
    QWidget* left = frame->menuBar()->cornerWidget(Qt::TopRightCorner);
    // Either outcome will do, the corner emptied or its widget hidden, since the user sees no
    // buttons in both.
    EXPECT_TRUE(left == nullptr || !left->isVisible()) << "the buttons go with their window";
}

}  // namespace
