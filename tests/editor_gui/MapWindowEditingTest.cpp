// Drawing, hovering, moving and resizing through the window, with the mouse as a user moves
// it: the cursors, the mouse kept by an open polygon, the messages, the popup and the dialog
// a double click opens.

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "MapWindowFixture.h"
#include "editor/qt/MapClientView.h"
#include "model/AppSettings.h"
#include "tests/support/TestFrame.h"
#include "workspace/Commands.h"

namespace {

class MapWindowEditing : public MapWindowFixture {
protected:
    void SetUp() override
    {
        OpenNewWindow(300, 200);
        OpenPictureFromMenu(WritePicture("p.bmp", 300, 200));
    }
    Qt::CursorShape Cursor() const { return View().cursor().shape(); }
};

TEST_F(MapWindowEditing, RectangleDragShowsTheCrossAndAddsTheArea)
{
    mouse->Move({100, 100});
    mouse->Press({100, 100});
    EXPECT_EQ(Cursor(), Qt::CrossCursor);
    mouse->Move({40, 60});
    mouse->Release({40, 60});
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    ASSERT_EQ(Areas().size(), 1u);
    EXPECT_EQ(Areas()[0].bounds, (Rect{100, 100, 40, 60})) << "bounds are not normalised";
    EXPECT_EQ(Selected(), nullptr);
}

TEST_F(MapWindowEditing, PlainClickIsDiscardedWithTheSizeMessage)
{
    mouse->Move({50, 50});
    mouse->Click({50, 50});
    EXPECT_TRUE(Areas().empty());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "Area is smaller than minimum configured size, Discarding.");
    EXPECT_EQ(prompts.Messages()[0].caption, "Area Size Error");
    EXPECT_EQ(prompts.Messages()[0].icon, PromptIcon::Error);
    EXPECT_EQ(prompts.Messages()[0].buttons, PromptButtons::Ok);
}

TEST_F(MapWindowEditing, PolygonKeepsTheMouseBetweenClicksAndClosesWithTheRightButton)
{
    Command(CMD_POPUP_POLYGON);
    mouse->Move({20, 20});
    mouse->Click({20, 20});
    EXPECT_EQ(QWidget::mouseGrabber(), &View());
    mouse->Click({120, 20});
    // A press outside the client area (the toolbar, the menu bar) does nothing meanwhile.
    mouse->Click({-30, -10});
    mouse->Click({70, 100});
    mouse->Move({70, 100});
    EXPECT_EQ(Cursor(), Qt::CrossCursor) << "the mouse is held between clicks";
    mouse->Click({70, 100}, Qt::RightButton);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(Cursor(), Qt::CrossCursor) << "the close does not set the cursor back";
    mouse->Move({150, 150});
    EXPECT_EQ(Cursor(), Qt::ArrowCursor) << "the next move brings the arrow back";
    ASSERT_EQ(Areas().size(), 1u);
    EXPECT_EQ(Areas()[0].PointCount(), 4);
    EXPECT_EQ(Areas()[0].points[2], (Point{70, 100}));
    EXPECT_EQ(Areas()[0].points[3], (Point{70, 100}));
    EXPECT_EQ(State().dragMode, DragMode::None);
}

// A click on the toolbar comes to the window that holds the mouse, at a position above its
// client area; the polygon closed afterwards must not have a corner there.
TEST_F(MapWindowEditing, ClickOutsideWhilePolygonIsOpenAddsNoCornerThere)
{
    Command(CMD_POPUP_POLYGON);
    mouse->Move({20, 20});
    mouse->Click({20, 20});
    mouse->Click({120, 20});
    mouse->Click({70, 100});
    mouse->Click({40, -66});
    mouse->Click({150, 150}, Qt::RightButton);
    ASSERT_EQ(Areas().size(), 1u);
    ASSERT_EQ(Areas()[0].PointCount(), 4);
    EXPECT_EQ(Areas()[0].points[3], (Point{70, 100}))
        << "have the last corner at the outside click, want it where the last inside click left it";
}

TEST_F(MapWindowEditing, MoveAndResizeShowTheirCursorsAndCtrlDragFromACornerMoves)
{
    DrawRect({50, 50}, {100, 90});
    mouse->Move({70, 70});
    ASSERT_EQ(Selected(), &Areas()[0]);
    mouse->Press({70, 70});
    EXPECT_EQ(Cursor(), Qt::SizeAllCursor);
    mouse->Move({80, 75});
    mouse->Release({80, 75});
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    EXPECT_EQ(Areas()[0].bounds, (Rect{60, 55, 110, 95}));

    mouse->Move({110, 95});  // the bottom-right corner handle
    mouse->Press({110, 95});
    EXPECT_EQ(Cursor(), Qt::SizeFDiagCursor);
    mouse->Move({130, 120});
    mouse->Release({130, 120});
    EXPECT_EQ(Areas()[0].bounds, (Rect{60, 55, 130, 120}));

    mouse->Move({60, 55});  // top-left corner, with Ctrl: a move, not a resize
    mouse->Press({60, 55}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Cursor(), Qt::SizeAllCursor);
    mouse->Move({70, 65});
    mouse->Release({70, 65});
    EXPECT_EQ(Areas()[0].bounds, (Rect{70, 65, 140, 130}));
}

TEST_F(MapWindowEditing, ResizeEndingTooSmallIsUndoneWithTheMessage)
{
    appSettings.minAreaSize = 4;
    DrawRect({50, 50}, {100, 90});
    mouse->Move({100, 90});
    mouse->Press({100, 90});
    mouse->Move({52, 80});
    mouse->Release({52, 80});
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "Area is smaller than minimum configured size");
    EXPECT_EQ(prompts.Messages()[0].caption, "Area Size Error");
    EXPECT_EQ(Areas()[0].bounds, (Rect{50, 50, 100, 90}));
}

TEST_F(MapWindowEditing, DoubleClickOnAnAreaOpensItsProperties)
{
    DrawRect({50, 50}, {100, 90});
    mouse->Move({70, 70});
    prompts.AnswerDialog([](QDialog& dialog) { dialog.reject(); });
    mouse->DoubleClick({70, 70});
    ASSERT_EQ(prompts.Dialogs().size(), 1u);
    EXPECT_EQ(prompts.Dialogs()[0].className, "AreaPropertiesDialog");
    EXPECT_EQ(Areas()[0].bounds, (Rect{50, 50, 100, 90})) << "the press and release moved nothing";
}

// A quick second click while a polygon is open is a double click, which opens the unfinished
// area's properties. The mouse the polygon holds would send every click on the dialog to the
// map underneath; it is lent to the dialog and taken back after.
TEST_F(MapWindowEditing, DialogOpenedWhileAPolygonIsOpenGetsTheMouse)
{
    Command(CMD_POPUP_POLYGON);
    mouse->Move({20, 20});
    mouse->Click({20, 20});
    ASSERT_EQ(QWidget::mouseGrabber(), &View());
    QWidget* grabberInDialog = &View();
    prompts.AnswerDialog([&grabberInDialog](QDialog& dialog) {
        grabberInDialog = QWidget::mouseGrabber();
        dialog.reject();
    });
    mouse->DoubleClick({60, 20});
    ASSERT_EQ(prompts.Dialogs().size(), 1u);
    EXPECT_EQ(grabberInDialog, nullptr) << "have the map view holding the mouse, want the dialog free";
    EXPECT_EQ(QWidget::mouseGrabber(), &View()) << "the open polygon keeps the mouse afterwards";
    EXPECT_EQ(State().dragMode, DragMode::Drawing);

    // "&Map Properties..." reached from the keyboard meanwhile.
    grabberInDialog = &View();
    prompts.AnswerDialog([&grabberInDialog](QDialog& dialog) {
        grabberInDialog = QWidget::mouseGrabber();
        dialog.reject();
    });
    Command(CMD_MAP_PROPERTIES);
    ASSERT_EQ(prompts.Dialogs().size(), 2u);
    EXPECT_EQ(grabberInDialog, nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), &View());

    mouse->Click({40, 90}, Qt::RightButton);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// The open polygon lives in no list, only in its window; another picture chosen in Map
// Properties clears the list but must leave the polygon to its window, over the new picture.
TEST_F(MapWindowEditing, AnotherPictureChosenWhileAPolygonIsOpenKeepsThePolygon)
{
    const QString other = WritePicture("other.bmp", 200, 150);
    Command(CMD_POPUP_POLYGON);
    mouse->Move({20, 20});
    mouse->Click({20, 20});
    mouse->Move({120, 20});
    mouse->Click({120, 20});
    ASSERT_EQ(State().dragMode, DragMode::Drawing);
    ASSERT_TRUE(State().drawing.has_value());
    const int32_t placed = State().drawing->pointCount;

    prompts.AnswerMessage(PromptAnswer::Yes);
    prompts.AnswerDialog([&other](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("imageFileEdit")->setText(other);
        dialog.accept();
    });
    Command(CMD_MAP_PROPERTIES);
    DrainEvents();
    ASSERT_EQ(prompts.Messages().size(), 1u) << "the change-of-picture question";
    EXPECT_EQ(Map().imageBounds, (Rect{0, 0, 200, 150})) << "the other picture was not loaded";
    EXPECT_EQ(State().dragMode, DragMode::Drawing);
    ASSERT_TRUE(State().drawing.has_value()) << "have the open polygon dropped, want it kept";
    EXPECT_EQ(State().drawing->pointCount, placed);
    // It is still the window's to finish, over the new picture.
    mouse->Move({120, 100});
    mouse->Click({120, 100});
    mouse->Click({120, 100}, Qt::RightButton);
    ASSERT_EQ(Areas().size(), 1u);
    EXPECT_EQ(Areas()[0].shape, AreaShape::Poly);
    EXPECT_EQ(Areas()[0].points[0], (Point{20, 20}));
    EXPECT_EQ(Areas()[0].points[1], (Point{120, 20}));

    window->DestroyWindow();
    mouse.reset();
    (void)window.release();  // DestroyWindow deletes it from the event loop
    DrainEvents();
}

TEST_F(MapWindowEditing, RightClickPopupChoiceComesBackAsACommand)
{
    QString shownFirst;
    // The popup runs its own loop; choose "C&ircle" as soon as it is up.
    QTimer::singleShot(0, [&shownFirst] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        shownFirst = menu->actions().value(0)->text();
        for (QAction* action : menu->actions())
            if (action->text() == "C&ircle")
                menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    mouse->Move({150, 150});
    mouse->Click({150, 150}, Qt::RightButton);
    DrainEvents();
    EXPECT_EQ(shownFirst, "&Rectangle") << "the popup was not shown";
    EXPECT_EQ(State().tool, AreaShape::Circle);
    EXPECT_EQ(appSettings.currentTool, 2);
}

}  // namespace
