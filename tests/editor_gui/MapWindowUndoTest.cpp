// Undo and redo in a map window inside the frame: the "&Edit" menu names the step and is greyed
// with nothing to do, its keys and the toolbar's two buttons take the map back and forward, and
// the screen follows.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTest>

#include "MapWindowFixture.h"
#include "app/FrameMenus.h"
#include "app/FrameToolbar.h"
#include "editor/qt/MapClientView.h"
#include "tests/support/TestFrame.h"
#include "workspace/Commands.h"

namespace {

// Runs the map window inside a whole frame, because the menu, the shortcuts and the toolbar under
// test belong to the frame. SetUp leaves a map with a 200x150 picture and no areas, so a test
// starts with nothing to undo or redo.
class MapWindowUndo : public MapWindowFixture {
protected:
    void SetUp() override
    {
        frame = MakeTestFrame();
        mapWindow = qobject_cast<MapWindow*>(frame->OpenMapWindow(nullptr, frame.get()));
        ASSERT_NE(mapWindow, nullptr);
        DrainEvents();
        // The answer is queued before the command is sent, because the command asks for its file
        // while it runs.
        prompts.AnswerFile(WritePicture("p.bmp", 200, 150));
        frame->Command(CMD_OPEN_IMAGE_FILE);
        // The script keeps a reference to the client view, so it can only be made once the window
        // exists.
        mapMouse = std::make_unique<MouseScript>(mapWindow->ClientView());
    }
    void TearDown() override
    {
        // The script goes first: its reference to the client view must not outlive the window,
        // which goes with the frame.
        mapMouse.reset();
        frame.reset();
        DrainEvents();
    }

    QAction* Item(int command) const { return frame->Menus()->FindAction(MenuKind::Map, command); }
    // The item as its menu shows it when opened: its text and whether it is greyed.
    std::pair<QString, bool> Shown(int command) const
    {
        // The signals are emitted by hand because the item takes its step name and greyed state
        // only while its menu is open. Both are copied before aboutToHide, which enables the item
        // again: Qt does not fire the shortcut of a disabled action, so a closed menu must not
        // leave it greyed.
        QAction* action = Item(command);
        auto* menu = qobject_cast<QMenu*>(action->parent());
        emit menu->aboutToShow();
        const std::pair<QString, bool> shown{action->text(), action->isEnabled()};
        emit menu->aboutToHide();
        return shown;
    }
    QImage MapScreen() const
    {
        // Two QImages are equal only if their formats match too, so each grab is brought to the
        // same format before it is compared.
        return mapWindow->ClientView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    const std::vector<MapArea>& MapAreas() const { return mapWindow->Map()->Areas(); }

    std::unique_ptr<MdiFrame> frame;
    // A bare pointer, good only as long as frame lives.
    MapWindow* mapWindow = nullptr;
    std::unique_ptr<MouseScript> mapMouse;
};

TEST_F(MapWindowUndo, EditMenuNamesTheStepAndIsGreyedWithNothingToDo)
{
    QAction* undo = Item(CMD_UNDO);
    QAction* redo = Item(CMD_REDO);
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    EXPECT_EQ(qobject_cast<QMenu*>(undo->parent())->title(), "&Edit");
    EXPECT_EQ(undo->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    EXPECT_EQ(Shown(CMD_UNDO), (std::pair<QString, bool>{"&Undo", false}));
    EXPECT_EQ(Shown(CMD_REDO), (std::pair<QString, bool>{"&Redo", false}));
    EXPECT_TRUE(undo->isEnabled()) << "closed, the menu leaves the key to the window";

    mapMouse->Drag({20, 20}, {80, 60});
    // The second drag starts at (50, 40), inside the area just drawn from (20, 20) to (80, 60), so
    // it moves that area by (20, 10) instead of drawing another. Each drag is one step in the
    // history.
    mapMouse->Drag({50, 40}, {70, 50});
    EXPECT_EQ(Shown(CMD_UNDO), (std::pair<QString, bool>{"&Undo Move Area", true}));
    undo->trigger();
    EXPECT_EQ(Shown(CMD_UNDO), (std::pair<QString, bool>{"&Undo Draw Area", true}));
    EXPECT_EQ(Shown(CMD_REDO), (std::pair<QString, bool>{"&Redo Move Area", true}));
}

// Draw, move, Ctrl+Z twice: the picture with no area and its own pixels; Ctrl+Y and
// Ctrl+Shift+Z bring both steps back.
TEST_F(MapWindowUndo, KeysTakeTheMapBackToTheBarePictureAndForwardAgain)
{
    // The pointer is parked at the same spot before each grab, clear of the area both before and
    // after its move, so that hovering cannot make two screens differ.
    mapMouse->Move({190, 140});
    const QImage bare = MapScreen();
    mapMouse->Drag({20, 20}, {80, 60});
    mapMouse->Drag({50, 40}, {70, 50});
    mapMouse->Move({190, 140});
    const std::vector<MapArea> moved = MapAreas();
    const QImage movedScreen = MapScreen();
    // Without this check the later comparison with the bare picture would also pass if the areas
    // were never painted.
    ASSERT_NE(movedScreen, bare);

    // Qt matches a shortcut against the active window and the focus, so both are set before the
    // keys are sent.
    QApplication::setActiveWindow(frame.get());
    QWidget& view = mapWindow->ClientView();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(MapAreas().empty());
    EXPECT_EQ(MapScreen(), bare) << "the picture's own pixels, no outline left behind";

    QTest::keyClick(&view, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(MapAreas(), moved);
    EXPECT_EQ(MapScreen(), movedScreen);
}

TEST_F(MapWindowUndo, ToolbarButtonsFollowTheHistory)
{
    FrameToolbar* toolbar = frame->Toolbar();
    EXPECT_FALSE(toolbar->Button(TB_UNDO)->isEnabled());
    EXPECT_FALSE(toolbar->Button(TB_REDO)->isEnabled());
    mapMouse->Drag({20, 20}, {80, 60});
    // Pending events run before the buttons are read, so an update that was posted instead of made
    // at once is seen too.
    DrainEvents();
    EXPECT_TRUE(toolbar->Button(TB_UNDO)->isEnabled()) << "a step to take back";
    // The tip has the same wording as the menu item but without the "&" that marks the menu's
    // access key.
    EXPECT_EQ(toolbar->ToolTipFor(TB_UNDO), "Undo Draw Area");
    toolbar->Press(TB_UNDO);
    DrainEvents();
    EXPECT_TRUE(MapAreas().empty());
    EXPECT_FALSE(toolbar->Button(TB_UNDO)->isEnabled());
    EXPECT_TRUE(toolbar->Button(TB_REDO)->isEnabled());
    toolbar->Press(TB_REDO);
    DrainEvents();
    EXPECT_EQ(MapAreas().size(), 1u);
}

}  // namespace
