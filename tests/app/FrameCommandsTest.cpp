/*
 * Sends commands, menu signals and key presses to a real frame and checks where they end up: in
 * the frame itself, in the active child, in a menu's state or in a dialog request. Files,
 * messages, dialogs and opened addresses go through ScriptedPrompts, which hands back prepared
 * answers and records what was asked, so nothing waits for a user. Test children record the
 * commands, activations and close requests they receive. Much of the work is finished by the event
 * loop, so most steps drain it before looking; a few hold back on purpose to look at a window that
 * is about to be deleted.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QStatusTipEvent>
#include <QTest>
#include <QUrlQuery>

#include "app/MdiFrame.h"
#include "app/StatusLine.h"
#include "editor/qt/AreaListDock.h"
#include "editor/qt/MapWindow.h"
#include "model/AppSettings.h"
#include "model/ImageMap.h"
#include "tests/app/TestChildWindow.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestFrame.h"
#include "workspace/Commands.h"

namespace {

class FrameCommands : public ::testing::Test {
protected:
    // Sends a command and lets everything it queued finish. A test that needs the state in between
    // calls frame->Command() itself and drains later.
    void Command(int id, int detail = 0)
    {
        frame->Command(id, detail);
        DrainEvents();
    }
    // The map window's popup that holds the command's item, brought up as the user brings it up
    // (its items then show the active window's state); none without such an item.
    QMenu* ShowMapPopupOf(int command)
    {
        // The popup is found as the parent of the action, so an item that hangs elsewhere gives
        // null here through qobject_cast.
        QAction* item = frame->Menus()->FindAction(MenuKind::Map, command);
        auto* popup = item != nullptr ? qobject_cast<QMenu*>(item->parent()) : nullptr;
        // Emitting the signal runs whatever is connected to it, which brings the items up to date
        // without putting a menu on the screen.
        if (popup != nullptr)
            QMetaObject::invokeMethod(popup, "aboutToShow");
        return popup;
    }

    // Declared before the frame, and so built before it and destroyed after it: prompts raised
    // while the frame goes down still find their script.
    ScriptedPrompts prompts;
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
};

}  // namespace

TEST_F(FrameCommands, UnhandledCommandReachesOnlyTheActiveChildUnchanged)
{
    auto* first = AddTestMap(QStringLiteral("first"));
    auto* second = AddTestMap(QStringLiteral("second"));
    // The window added last is the active one. The test leans on this, so it is made sure of
    // before any command is sent.
    ASSERT_EQ(TheFrame()->ActiveChild(), second);

    Command(CMD_MAP_PROPERTIES);
    Command(CMD_SELECT_TOOL, 2);
    Command(CMD_CASCADE);  // the frame's own
    // Two of the three commands arrive, in order and with their detail values. The cascade is
    // missing because the frame handled it and did not pass it on.
    EXPECT_EQ(second->commands, (QList<ReceivedCommand>{{CMD_MAP_PROPERTIES, 0}, {CMD_SELECT_TOOL, 2}}));
    EXPECT_TRUE(first->commands.isEmpty());
}

// A window on its way out (destroyed, not yet deleted) is no longer the active child.
TEST_F(FrameCommands, WithNoChildAnUnhandledCommandGoesNowhere)
{
    auto* gone = AddTestMap(QStringLiteral("gone"));
    TheFrame()->CloseAllChildren();
    ASSERT_EQ(gone->destroyingCalls, 1);
    // Sent without the helper, whose drain would delete the window; its command list must still be
    // readable on the next line.
    frame->Command(CMD_SAVE_MAP_TO_CLIPBOARD);
    EXPECT_TRUE(gone->commands.isEmpty()) << "have " << gone->commands.size() << " commands, want none";
    EXPECT_EQ(TheFrame()->ActiveChild(), nullptr);
    DrainEvents();
    Command(CMD_SAVE_MAP_TO_CLIPBOARD);
    EXPECT_TRUE(TheFrame()->Windows().isEmpty());
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(FrameCommands, OpenHtmlFileCancelledDoesNothing)
{
    // No value stands for the user cancelling the file dialog. The request is recorded all the
    // same, so its title, filters and extension can be checked here.
    prompts.AnswerFile(std::nullopt);
    Command(CMD_OPEN_HTML_FILE);
    ASSERT_EQ(prompts.Files().size(), 1u);
    const FileDialogRequest& asked = prompts.Files()[0].request;
    EXPECT_EQ(prompts.Files()[0].kind, ScriptedPrompts::FileDialogKind::Open);
    EXPECT_EQ(asked.title.toStdString(), "Open HtmlFile");
    ASSERT_EQ(asked.filters.size(), 1);
    EXPECT_EQ(asked.filters[0].name.toStdString(), "HTML files (*.htm *.html)");
    EXPECT_EQ(asked.filters[0].patterns.toStdString(), "*.htm;*.html");
    EXPECT_EQ(asked.defaultExtension.toStdString(), "htm");
    EXPECT_TRUE(TheFrame()->Windows().isEmpty());
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(FrameCommands, WindowCountIsZeroWithNoChildAndTwoForOneTextWindow)
{
    EXPECT_EQ(TheFrame()->CountWindows(), 0);
    AddTestText(QStringLiteral("page.htm"));
    // A text window counts twice, for itself and for the editor inside it, while a map window
    // counts once; so one of each makes three.
    EXPECT_EQ(TheFrame()->WindowCount(), 2) << "itself and its editor";
    AddTestMap(QStringLiteral("map"));
    EXPECT_EQ(TheFrame()->WindowCount(), 3);
}

TEST_F(FrameCommands, NewMapOpensAMapWindowTitledUntitled)
{
    Command(CMD_NEW_MAP);
    ASSERT_EQ(TheFrame()->Windows().size(), 1);
    ChildWindow* map = TheFrame()->Windows().first();
    EXPECT_NE(qobject_cast<MapChild*>(map), nullptr);
    EXPECT_EQ(map->Title().toStdString(), "Untitled");
    EXPECT_EQ(TheFrame()->ActiveChild(), map);
    EXPECT_EQ(TheFrame()->WindowCount(), 1);
    EXPECT_EQ(frame->ShownMenu(), MenuKind::Map);
    // Each kind of window shows its picture in its title bar: the program's own for a map window,
    // a page for a text window.
    const auto shows = [](QWidget* child, const char* png, int size) {
        const QIcon icon = qobject_cast<QMdiSubWindow*>(child->parentWidget())->windowIcon();
        QImageReader reader(QStringLiteral(":/zonewright/icons/%1.png").arg(QLatin1String(png)), "png");
        return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32) ==
               QPixmap::fromImage(reader.read()).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_TRUE(shows(map, "zonewright", 64));
    // Opens a text window as a side effect, so from here on the frame holds two windows and the
    // map is no longer the newest.
    EXPECT_TRUE(shows(TheFrame()->OpenTextWindow(nullptr, false), "new-file", 16));
}

// The zoom, pointer and size panes speak of the active map window: once the last one is gone
// (closed, not only left for another window) they are empty.
TEST_F(FrameCommands, ViewPanesEmptyOnceTheLastMapWindowCloses)
{
    // Looked up by object name, so renaming the label in the status line breaks this test at the
    // next check.
    auto* zoomPane = frame->findChild<QLabel*>(QStringLiteral("zoomPane"));
    ASSERT_NE(zoomPane, nullptr);
    Command(CMD_NEW_MAP);
    EXPECT_EQ(zoomPane->text().toStdString(), "100 %");
    TheFrame()->CloseWindow(*TheFrame()->Windows().first());
    DrainEvents();
    ASSERT_TRUE(TheFrame()->Windows().isEmpty());
    EXPECT_EQ(zoomPane->text().toStdString(), "");
}

// The View menu shows the zoom the window stands at: that level checked and no other, Zoom In
// greyed at the largest level and Zoom Out at the smallest.
TEST_F(FrameCommands, ViewMenuChecksTheWindowsZoomLevelAndGreysTheStepPastTheEnds)
{
    Command(CMD_NEW_MAP);
    QAction* zoomIn = frame->Menus()->FindAction(MenuKind::Map, CMD_ZOOM_IN);
    ASSERT_NE(zoomIn, nullptr);
    // The items checked when the menu opens, by their text without the mnemonic.
    const auto checkedLevels = [&] {
        QStringList checked;
        if (QMenu* viewMenu = ShowMapPopupOf(CMD_ZOOM_IN))
            for (QAction* action : viewMenu->actions())
                if (action->isChecked())
                    checked << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        return checked;
    };
    EXPECT_EQ(checkedLevels(), QStringList{"100 %"});
    for (int level = CMD_ZOOM_LEVEL_FIRST; level <= CMD_ZOOM_LEVEL_LAST; ++level) {
        QActionGroup* group = frame->Menus()->FindAction(MenuKind::Map, level)->actionGroup();
        EXPECT_TRUE(group != nullptr && group->isExclusive()) << "the levels are marked as one choice";
    }
    // Jumps straight to the largest level. The menu is opened by the check that follows, and only
    // then is the state of the Zoom In item read.
    Command(CMD_ZOOM_LEVEL_LAST);
    EXPECT_EQ(checkedLevels(), QStringList{"1600 %"});
    EXPECT_FALSE(zoomIn->isEnabled());
    Command(CMD_ZOOM_OUT);
    EXPECT_EQ(checkedLevels(), QStringList{"800 %"});
    EXPECT_TRUE(zoomIn->isEnabled());
    Command(CMD_ZOOM_LEVEL_FIRST);
    // The result is not needed: the call is made to open the popup, which brings the Zoom Out item
    // up to date before it is read below.
    checkedLevels();
    EXPECT_FALSE(frame->Menus()->FindAction(MenuKind::Map, CMD_ZOOM_OUT)->isEnabled());
}

// The list opens at the width it was left at, and the width the user drags it to is the one kept.
TEST_F(FrameCommands, AreaListOpensAtTheWidthItWasLeftAt)
{
    // The settings are global to the program, so a copy is kept and put back at the end; otherwise
    // the width would carry over into other tests.
    const AppSettings before = appSettings;
    appSettings.showAreaList = 1;
    appSettings.areaListWidth = 333;
    Command(CMD_NEW_MAP);
    AreaListDock* dock = AreaListDock::Find(*frame);
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->width(), 333);
    // Stands in for the user dragging the edge of the dock. The setting has to follow the new
    // width while the dock is still open.
    frame->resizeDocks({dock}, {300}, Qt::Horizontal);
    DrainEvents();
    EXPECT_EQ(dock->width(), 300);
    EXPECT_EQ(appSettings.areaListWidth, 300);
    appSettings = before;
}

// "Area List" in the map window's View menu shows a check mark while the list is shown, and
// loses it when the list's own close button hides it.
TEST_F(FrameCommands, AreaListItemIsCheckedWhileTheListIsShown)
{
    Command(CMD_NEW_MAP);
    QAction* item = frame->Menus()->FindAction(MenuKind::Map, CMD_VIEW_AREA_LIST);
    ASSERT_NE(item, nullptr);
    // A missing popup and an item that cannot be checked both count as unchecked, so the positive
    // checks below also prove that the item is in a menu and is checkable.
    const auto checkedWhenOpened = [&] {
        return ShowMapPopupOf(CMD_VIEW_AREA_LIST) != nullptr && item->isCheckable() && item->isChecked();
    };
    EXPECT_FALSE(checkedWhenOpened());
    item->trigger();
    DrainEvents();
    AreaListDock* dock = AreaListDock::Find(*frame);
    ASSERT_NE(dock, nullptr);
    // Asks isHidden() and not isVisible(), since the latter also depends on whether the parent
    // windows are on the screen.
    EXPECT_FALSE(dock->isHidden());
    EXPECT_TRUE(checkedWhenOpened());
    // Closes the dock as its own button does, without passing through the menu item. Both the
    // check mark and the stored setting have to notice.
    dock->close();
    EXPECT_FALSE(checkedWhenOpened());
    EXPECT_EQ(appSettings.showAreaList, 0);
    item->trigger();
    EXPECT_TRUE(checkedWhenOpened());
}

TEST_F(FrameCommands, MenusFollowTheActiveChildsKind)
{
    EXPECT_EQ(frame->ShownMenu(), MenuKind::Frame);
    EXPECT_EQ(frame->menuBar()->actions().size(), 3);
    auto* text = AddTestText(QStringLiteral("t"));
    EXPECT_EQ(frame->ShownMenu(), MenuKind::Text);
    EXPECT_EQ(frame->menuBar()->actions().size(), 5);
    auto* map = AddTestMap(QStringLiteral("m"));
    EXPECT_EQ(frame->ShownMenu(), MenuKind::Map);
    // The text window was activated when it was added and deactivated when the map took its place;
    // the map has seen one activation so far.
    EXPECT_EQ(text->activations, (QList<bool>{true, false}));
    EXPECT_EQ(map->activations, QList<bool>{true});
    // Both windows go before the events are drained, so the frame has to fall back to its own
    // menu, not to that of a window that is being destroyed.
    map->DestroyWindow();
    text->DestroyWindow();
    DrainEvents();
    EXPECT_EQ(frame->ShownMenu(), MenuKind::Frame);
}

TEST_F(FrameCommands, MenuItemsCarryTheirNumbersTextsAndShortcuts)
{
    // One row per item looked up. Some commands appear under several kinds of menu, where each
    // kind has an action of its own, so the kind is part of the key.
    const struct {
        MenuKind kind;
        int command;
        const char* text;
        const char* shortcut;
    } items[] = {
        {MenuKind::Frame, CMD_NEW_MAP, "&New Map", "Ctrl+N"},
        {MenuKind::Frame, CMD_OPEN_HTML_FILE, "&Open Html File...", "Ctrl+O"},
        {MenuKind::Frame, CMD_LOG_BUG, "&Log Bug_Enhancement", ""},
        {MenuKind::Frame, CMD_ARRANGE_ICONS, "Arrange &Icons", ""},
        {MenuKind::Frame, CMD_ABOUT, "&About Zonewright...", ""},
        {MenuKind::Map, CMD_NEW_MAP, "&New Map", "Ctrl+N"},
        {MenuKind::Map, CMD_SAVE_MAP_TO_CLIPBOARD, "ClipBoard", ""},
        {MenuKind::Map, CMD_OPEN_IMAGE_FILE, "Open &Image File...", ""},
        {MenuKind::Text, CMD_SAVE_TEXT_AS, "Save Text &As...", "Ctrl+Shift+S"},
        {MenuKind::Text, CMD_PASTE, "&Paste", "Ctrl+V"},
        {MenuKind::Text, CMD_DEL, "&Del", ""},
        {MenuKind::Text, CMD_RELOAD_MAPS, "&Re-Load Maps", ""},
        {MenuKind::Text, CMD_SAVE_MAP_TO_FILE, "File", ""},
    };
    for (const auto& item : items) {
        QAction* action = frame->Menus()->FindAction(item.kind, item.command);
        ASSERT_NE(action, nullptr) << "command " << item.command;
        EXPECT_EQ(action->text().toStdString(), item.text);
        EXPECT_EQ(action->shortcut().toString().toStdString(), item.shortcut) << item.text;
    }
    // An image can be opened from a map window's menu but not from the frame's own, and looking
    // the item up there must give null, not another kind's action.
    EXPECT_EQ(frame->Menus()->FindAction(MenuKind::Frame, CMD_OPEN_IMAGE_FILE), nullptr);
    // Popups are counted from 0, so this is the fourth one in the text window's menu bar.
    EXPECT_EQ(frame->Menus()->WindowPopup(MenuKind::Text), frame->Menus()->Popups(MenuKind::Text).at(3));
    EXPECT_EQ(frame->Menus()->WindowPopup(MenuKind::Map)->title().toStdString(), "&Window");
}

TEST_F(FrameCommands, WindowListNumbersTheChildrenAndActivatesTheChosenOne)
{
    auto* first = AddTestMap(QStringLiteral("first"));
    auto* second = AddTestText(QStringLiteral("second"));
    QMenu* windowPopup = frame->Menus()->WindowPopup(MenuKind::Text);
    // The window entries are made when the popup is about to open, so the signal has to be sent
    // before the actions are read.
    emit windowPopup->aboutToShow();
    QStringList listed;
    // Entries made for the list carry the "windowList" property, which tells them from the fixed
    // items of the menu. Separators are left out, as they stand for no window.
    for (QAction* action : windowPopup->actions())
        if (action->property("windowList").toBool() && !action->isSeparator())
            listed << action->text();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("&1 first"), QStringLiteral("&2 second")}));

    // The second window is active when this is sent. It gets the command first, leaves it
    // unhandled, and the frame then activates the first window.
    Command(CMD_WINDOW_LIST_FIRST);
    EXPECT_EQ(second->commands, (QList<ReceivedCommand>{{CMD_WINDOW_LIST_FIRST, 0}}))
        << "the active child sees it first";
    EXPECT_EQ(TheFrame()->ActiveChild(), first);
}

TEST_F(FrameCommands, WindowListShowsNineChildrenThenMoreWindowsWhichActivatesTheChosenOne)
{
    std::vector<TestMapWindow*> children;
    for (int i = 1; i <= 12; ++i)
        children.push_back(AddTestMap(QStringLiteral("map %1").arg(i)));
    QMenu* windowPopup = frame->Menus()->WindowPopup(MenuKind::Map);
    emit windowPopup->aboutToShow();
    QStringList listed;
    QAction* more = nullptr;
    for (QAction* action : windowPopup->actions()) {
        if (!action->property("windowList").toBool() || action->isSeparator())
            continue;
        listed << action->text();
        if (action->text() == QStringLiteral("&More Windows..."))
            more = action;
    }
    // Twelve windows give ten entries: nine numbered ones and the "More Windows" item that stands
    // for the rest.
    ASSERT_EQ(listed.size(), 10) << listed.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(listed.first(), QStringLiteral("&1 map 1"));
    EXPECT_EQ(listed.at(8), QStringLiteral("&9 map 9"));
    ASSERT_NE(more, nullptr);

    QStringList shown;
    // Replaces the dialog with a function that notes the titles offered and picks one. It holds
    // references to locals, so it must not be called after this test has returned.
    frame->Menus()->SetWindowChooser(
        [&](QWidget*, const QStringList& titles, int current) -> std::optional<int> {
            shown = titles;
            // Positions count from 0: 11 is the twelfth window, the one added last and therefore
            // active, and the 10 returned below picks "map 11".
            EXPECT_EQ(current, 11) << "the active child is chosen at first";
            return 10;
        });
    more->trigger();
    EXPECT_EQ(shown.size(), 12);
    EXPECT_EQ(TheFrame()->ActiveChild(), children[10]) << "the eleventh child, beyond the menu's nine";
    // Opened twice in a row without closing. If old entries were left in place the count below
    // would go past ten.
    emit windowPopup->aboutToShow();
    emit windowPopup->aboutToShow();
    int items = 0;
    for (QAction* action : windowPopup->actions())
        items += action->property("windowList").toBool() && !action->isSeparator() ? 1 : 0;
    EXPECT_EQ(items, 10) << "the list is built afresh each time";
}

TEST_F(FrameCommands, MenuHelpShowsTheStringTableTextInTheMessagePaneAndThenTheMessageAgain)
{
    TheFrame()->SetStatusText(QStringLiteral("Saving data into page.htm"));
    // Does what hovering over the item does: the action sends its status tip to the frame as an
    // event, and the frame shows it in the message pane.
    frame->Menus()->FindAction(MenuKind::Frame, CMD_NEW_MAP)->showStatusText(frame.get());
    EXPECT_EQ(TheFrame()->Status()->PaneText().toStdString(), "Open a New Map Window");
    frame->Menus()->Popups(MenuKind::Frame).first()->menuAction()->showStatusText(frame.get());
    EXPECT_EQ(TheFrame()->Status()->PaneText().toStdString(), "File operations");
    // An empty tip is what Qt sends when the menu help is over. The message set at the start must
    // come back, so the help may cover it but not replace it.
    QStatusTipEvent closed{QString()};
    QCoreApplication::sendEvent(frame.get(), &closed);
    EXPECT_EQ(TheFrame()->Status()->PaneText().toStdString(), "Saving data into page.htm");
}

TEST_F(FrameCommands, HelpContentsOpensOurHelpPageAndPutsTheCursorBack)
{
    Command(CMD_HELP_CONTENTS);
    ASSERT_EQ(prompts.OpenedUrls().size(), 1u);
    EXPECT_TRUE(prompts.OpenedUrls()[0].isLocalFile());
    EXPECT_EQ(prompts.OpenedUrls()[0].fileName().toStdString(), "zonwr.html");
    // A null override cursor means that every wait cursor set during the command has been taken
    // off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor must not outlive the command";
}

TEST_F(FrameCommands, LogBugOpensTheReportPageWithVersionAndBuild)
{
    Command(CMD_LOG_BUG);
    ASSERT_EQ(prompts.OpenedUrls().size(), 1u);
    const QUrl url = prompts.OpenedUrls()[0];
    EXPECT_EQ(url.scheme().toStdString(), "https");
    EXPECT_TRUE(url.host().endsWith(QLatin1String("example.org"))) << url.toString().toStdString();
    // The address is taken apart into its query items, so the check does not depend on the order
    // in which the parameters were added.
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("vrsn")).toStdString(), "1.0.01");
    EXPECT_EQ(query.queryItemValue(QStringLiteral("bld")).toStdString(), "5.17.200");
}

TEST_F(FrameCommands, ShowDialogViewReportsAViewThatCannotBeShown)
{
    QDialog dialog(frame.get());
    prompts.FailDialog();
    // A dialog that cannot be shown gives 0, the same value as a rejected one; the message box
    // checked below is what tells the two apart.
    EXPECT_EQ(ShowDialogView(&dialog), 0);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    const auto& box = prompts.Messages()[0];
    EXPECT_EQ(box.text.toStdString(), "Unable to display view");
    EXPECT_EQ(box.caption.toStdString(), "System Error");
    EXPECT_EQ(box.icon, PromptIcon::Error);
    EXPECT_TRUE(box.systemModal);
    EXPECT_EQ(box.owner, nullptr);

    prompts.AnswerDialog([](QDialog& shown) { shown.accept(); });
    EXPECT_EQ(ShowDialogView(&dialog), QDialog::Accepted);
    // A null dialog also gives 0, but quietly: the message count on the next line is still the one
    // from the failure above.
    EXPECT_EQ(ShowDialogView(nullptr), 0);
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

// A map window read from a page asks for the page's text window once it is up. The text window
// is known by its path: its title, whatever it shows, plays no part.
TEST_F(FrameCommands, TextWindowOfTheMapsPageIsFoundByItsPathNotOpenedTwice)
{
    const std::string path = "/pages/site/index.htm";
    const QString page = QString::fromStdString(path);
    // The plain path, the path with a star after it, and a title that has nothing to do with the
    // path. All three must lead to the same window, because the path is what is compared.
    for (const QString& title : {page, page + QLatin1Char('*'), QStringLiteral("HTML Edit")}) {
        SCOPED_TRACE(title.toStdString());
        ImageMap map;
        map.htmlFile = path;
        auto* text = AddTestText(title);
        text->path = path;
        auto* mapWindow = AddTestMap(QStringLiteral("map - index.htm"));
        mapWindow->map = &map;

        // Set explicitly in both halves, since the setting is global and decides whether the text
        // window found is minimised.
        appSettings.minimizeEditWindows = 0;
        frame->OpenTextWindowLater(*mapWindow);
        DrainEvents();
        // Still the map and the one text window: the request found the window already there and
        // opened no second one.
        EXPECT_EQ(TheFrame()->Windows().size(), 2);
        EXPECT_FALSE(text->IsMinimized());

        appSettings.minimizeEditWindows = 1;
        frame->OpenTextWindowLater(*mapWindow);
        EXPECT_FALSE(text->IsMinimized()) << "it waits for the event loop";
        DrainEvents();
        EXPECT_EQ(TheFrame()->Windows().size(), 2);
        EXPECT_TRUE(text->IsMinimized());

        // The map is a local of this pass, so the window lets go of it before being destroyed. The
        // drain then empties the frame, and the next title starts with no windows.
        mapWindow->map = nullptr;
        for (ChildWindow* child : TheFrame()->Windows())
            child->DestroyWindow();
        DrainEvents();
    }
}

TEST_F(FrameCommands, TextWindowAskedForByAMapWindowThatWentMeanwhileIsNotOpened)
{
    ImageMap map;
    map.htmlFile = "/pages/gone.htm";
    auto* mapWindow = AddTestMap(QStringLiteral("gone - gone.htm"));
    mapWindow->map = &map;
    // The order is the point of this test: the request is queued first, the window that made it is
    // destroyed, and only then does the event loop get to the request.
    frame->OpenTextWindowLater(*mapWindow);
    mapWindow->DestroyWindow();
    DrainEvents();
    EXPECT_TRUE(TheFrame()->Windows().isEmpty());
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(FrameCommands, CtrlNIsBoundToNewMapWhileNoChildIsActive)
{
    frame->activateWindow();
    // Qt gives shortcuts to the active window only, so the test stops here if the frame does not
    // become active, before a key press that could not work.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    DrainEvents();
    ASSERT_EQ(TheFrame()->Windows().size(), 1);
    EXPECT_NE(qobject_cast<MapChild*>(TheFrame()->Windows().first()), nullptr);
}

TEST_F(FrameCommands, CtrlF6MovesToTheNextChildAndCtrlShiftF6Back)
{
    auto* first = AddTestMap(QStringLiteral("first"));
    auto* second = AddTestText(QStringLiteral("second"));
    auto* third = AddTestMap(QStringLiteral("third"));
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    ASSERT_EQ(TheFrame()->ActiveChild(), third);
    const auto press = [](Qt::KeyboardModifiers modifiers) {
        // The active child is looked up at each press, so the key goes where the user's keyboard
        // focus would be after the move before.
        QTest::keyClick(TheFrame()->ActiveChild(), Qt::Key_F6, modifiers);
        DrainEvents();
    };
    // From the third and last window the next one is the first, as the order wraps round.
    press(Qt::ControlModifier);
    EXPECT_EQ(TheFrame()->ActiveChild(), first)
        << "have " << TheFrame()->ActiveChild()->Title().toStdString() << ", want first (wraps)";
    press(Qt::ControlModifier);
    EXPECT_EQ(TheFrame()->ActiveChild(), second);
    EXPECT_EQ(frame->ShownMenu(), MenuKind::Text) << "the menu follows as on any activation";
    // Back from the second window to the first, which undoes the step just made.
    press(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(TheFrame()->ActiveChild(), first);
    EXPECT_TRUE(first->commands.isEmpty() && second->commands.isEmpty() && third->commands.isEmpty())
        << "the keys reach no child as commands";
}

TEST_F(FrameCommands, CtrlF4ClosesTheActiveChildThroughItsCloseQuestion)
{
    auto* other = AddTestMap(QStringLiteral("other"));
    auto* text = AddTestText(QStringLiteral("text"));
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    ASSERT_EQ(TheFrame()->ActiveChild(), text);
    // The test child answers its close question with this value, so the key press takes the same
    // path as a user who cancels.
    text->closeAllowed = false;  // the user cancels the save question
    QTest::keyClick(text, Qt::Key_F4, Qt::ControlModifier);
    DrainEvents();
    EXPECT_EQ(text->closeRequests, 1) << "the window must be asked";
    EXPECT_EQ(text->destroyingCalls, 0);
    ASSERT_EQ(TheFrame()->Windows().size(), 2) << "a refused close keeps the window";

    text->closeAllowed = true;
    QTest::keyClick(text, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(text->closeRequests, 2);  // read before the event loop deletes the window
    DrainEvents();
    // The comparison is with the whole list, so it fails both if the wrong window closed and if
    // more than one did. The other window was not even asked.
    EXPECT_EQ(TheFrame()->Windows(), QList<ChildWindow*>{other}) << "only the active child closes";
    EXPECT_EQ(other->closeRequests, 0);
}

// The whole road of "Open Html File..." through the frame: one map window per map, each asking
// for the page's text window once it is up, which is opened once.
TEST_F(FrameCommands, OpenHtmlFileOpensAMapWindowPerMapAndOneTextWindowOfThePage)
{
    const QString sourceDir = QStringLiteral(ZW_TEST_SOURCE_DIR);
    const QString page = sourceDir + QStringLiteral("/examples/example.htm");
    ASSERT_TRUE(QFileInfo::exists(page)) << page.toStdString();
    appSettings.autoSaveHtml = 0;  // the test must not rewrite the example when its windows close
    appSettings.minimizeEditWindows = 1;
    // Prepares the answer to the file dialog, which must be in place before the command asks for
    // it.
    prompts.AnswerFile(page);
    Command(CMD_OPEN_HTML_FILE);

    QStringList maps;
    QList<ChildWindow*> texts;
    for (ChildWindow* child : TheFrame()->Windows()) {
        // Sorts the windows by kind with qobject_cast, which gives null for a window of the other
        // class. Map titles are kept in window order, as the comparison below expects.
        if (qobject_cast<MapChild*>(child) != nullptr)
            maps << child->Title();
        if (qobject_cast<TextChild*>(child) != nullptr)
            texts << child;
    }
    EXPECT_EQ(maps, (QStringList{QStringLiteral("shapes - example.htm"),
                                 QStringLiteral("landscape - example.htm")}));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0]->Title(), page);
    EXPECT_TRUE(texts[0]->IsMinimized());
    // Two map windows count one each and the text window counts two, itself and its editor, even
    // while it is minimised.
    EXPECT_EQ(TheFrame()->WindowCount(), 4);
    TheFrame()->CloseAllChildren();
    DrainEvents();
}

TEST_F(FrameCommands, TitlesAreLiteralTextEvenWhereQtWouldSeeAModifiedMark)
{
    // Qt reads "[*]" in a window title as the place for its modified mark and does not show it as
    // written. Title() has to give back the text exactly as it was set, including a star at the
    // end.
    const QString odd = QStringLiteral("/pages/[*]odd.htm*");
    auto* text = AddTestText(odd);
    EXPECT_EQ(text->Title(), odd);
    text->SetTitle(odd + QLatin1Char('*'));
    EXPECT_EQ(text->Title(), odd + QLatin1Char('*'));
}
