// The area list beside a map window: its rows are the map's areas; a row chosen selects its
// area in the window and the window's selection chooses the row; Move Up changes the order as
// one step of the window's history; Delete removes the chosen area.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableView>
#include <QWindow>

#include "MapWindowFixture.h"
#include "editor/AreaOrder.h"
#include "editor/CoordinateText.h"
#include "editor/qt/AreaListDock.h"
#include "editor/qt/AreaListModel.h"

namespace {

class MapWindowAreaList : public MapWindowFixture {
protected:
    void SetUp() override
    {
        OpenNewWindow(300, 200);
        OpenPictureFromMenu(WritePicture("p.bmp", 300, 200));
        DrawRect({20, 20}, {80, 60});
        DrawRect({120, 20}, {200, 90});
        DrawRect({220, 120}, {260, 160});
        for (size_t i = 0; i < 3; ++i)
            EditArea(i, [i](MapArea& a) { a.SetUrl(std::string(1, char('a' + i)) + ".htm"); });
        mouse->Move({290, 190});  // away from every area
        dock = &AreaListDock::Of(frame);
        dock->show();
        dock->Follow(window.get());
    }
    QTableView& List() const { return dock->View(); }
    QString Cell(int row, int column) const { return List().model()->index(row, column).data().toString(); }
    std::string Order() const
    {
        std::string urls;
        for (const MapArea& area : Areas())
            urls += area.GetUrl().view().substr(0, 1);
        return urls;
    }
    void ChooseRow(int row) { List().setCurrentIndex(List().model()->index(row, 0)); }

    QMainWindow frame;
    AreaListDock* dock = nullptr;
};

TEST_F(MapWindowAreaList, RowsShowTheAreasInOrder)
{
    ASSERT_EQ(List().model()->rowCount(), 3);
    EXPECT_EQ(Cell(0, AreaListModel::ShapeColumn).toStdString(), "rect");
    EXPECT_EQ(Cell(1, AreaListModel::CoordsColumn).toStdString(), "120,20,200,90");
    EXPECT_EQ(Cell(2, AreaListModel::HrefColumn).toStdString(), "c.htm");
}

// The chosen row is a selection of its own: the hover does not move it, a press on an area in
// the window chooses that area's row, and the keys act on the chosen area wherever the pointer is.
TEST_F(MapWindowAreaList, TheChosenRowIsASelectionApartFromTheHover)
{
    const QImage outlines = Screen();
    ChooseRow(1);
    EXPECT_EQ(Editor().ChosenIndex(), 1);
    const QImage chosen = Screen();
    EXPECT_NE(chosen, outlines) << "the chosen area shows its marks";
    mouse->Move({50, 40});  // over the first area
    EXPECT_EQ(Selected(), &Areas()[0]);
    EXPECT_EQ(List().currentIndex().row(), 1) << "hovering leaves the row alone";
    EXPECT_NE(Screen(), chosen) << "the hovered area shows its marks beside the chosen one's";
    mouse->Move({290, 190});
    EXPECT_EQ(Screen(), chosen);

    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_EQ(Areas()[1].bounds, (Rect{121, 20, 201, 90}));
    EXPECT_EQ(Areas()[0].bounds, (Rect{20, 20, 80, 60}));

    mouse->Move({240, 140});
    mouse->Click({240, 140});  // a press on the third area chooses its row
    EXPECT_EQ(List().currentIndex().row(), 2);
    mouse->Move({290, 190});
    QTest::keyClick(window.get(), Qt::Key_Delete);
    EXPECT_EQ(Order(), "ab") << "Delete takes the chosen area, not the one under the pointer";
    EXPECT_FALSE(List().currentIndex().isValid()) << "no other row is chosen in its place";

    Editor().ChooseArea(0);
    EXPECT_EQ(List().currentIndex().row(), 0) << "the window's choice chooses the row";
}

TEST_F(MapWindowAreaList, ChoosingARowScrollsItsAreaIntoView)
{
    SetClientSize(150, 100);
    ASSERT_EQ(State().hScrollPos, 0);
    ChooseRow(2);  // 220,120,260,160
    EXPECT_EQ(State().hScrollPos, 110);
    EXPECT_EQ(State().vScrollPos, 60);
    ChooseRow(0);  // 20,20,80,60: back to the left and up
    EXPECT_EQ(State().hScrollPos, 20);
    EXPECT_EQ(State().vScrollPos, 20);
}

// The shape and the coordinates tell the rows apart: a rectangle's show whole in a list just
// opened, however narrow it is.
// The shape and coordinates columns fit their rows: those there when the list takes the window,
// and those drawn after it took a window that had none.
TEST_F(MapWindowAreaList, ShapesAndCoordinatesShowWhole)
{
    dock->resize(200, 300);
    const auto expectWhole = [this] {
        ASSERT_GT(List().model()->rowCount(), 0);
        for (const int column : {int(AreaListModel::ShapeColumn), int(AreaListModel::CoordsColumn)})
            for (int row = 0; row < List().model()->rowCount(); ++row) {
                const QModelIndex cell = List().model()->index(row, column);
                EXPECT_GE(List().columnWidth(column), List().sizeHintForIndex(cell).width())
                    << Cell(row, column).toStdString() << " is cut";
            }
    };
    dock->Follow(nullptr);
    dock->Follow(window.get());
    {
        SCOPED_TRACE("rows there when the list follows");
        expectWhole();
    }
    dock->Follow(nullptr);
    while (!Areas().empty())
        Document().RemoveArea(0);
    dock->Follow(window.get());
    DrawRect({120, 110}, {280, 190});
    {
        SCOPED_TRACE("rows drawn after the list followed a window without areas");
        expectWhole();
    }
}

TEST_F(MapWindowAreaList, MoveUpChangesTheOrderAsOneUndoStep)
{
    ChooseRow(2);
    EXPECT_FALSE(dock->MoveDownButton().isEnabled());
    ASSERT_TRUE(dock->MoveUpButton().isEnabled());
    dock->MoveUpButton().click();
    EXPECT_EQ(Order(), "acb");
    EXPECT_EQ(Cell(1, AreaListModel::HrefColumn).toStdString(), "c.htm");
    EXPECT_EQ(List().currentIndex().row(), 1) << "the row goes with its area";
    EXPECT_EQ(Editor().History().UndoName(), kMoveUpStepName);
    Editor().Undo();
    EXPECT_EQ(Order(), "abc");
    EXPECT_EQ(Cell(2, AreaListModel::HrefColumn).toStdString(), "c.htm");
}

// The buttons follow every change that matters, not only a new row chosen: an area added or
// moved by any hand, undo and redo.
TEST_F(MapWindowAreaList, ButtonsFollowEveryChangeOfTheRows)
{
    ChooseRow(2);
    EXPECT_FALSE(dock->MoveDownButton().isEnabled());
    Editor().History().BeginStep("Add");
    Document().AppendArea(Areas()[0]);
    Editor().History().EndStep();
    EXPECT_TRUE(dock->MoveDownButton().isEnabled()) << "the chosen row is no longer the last";
    Editor().Undo();
    EXPECT_FALSE(dock->MoveDownButton().isEnabled());
    Editor().Redo();
    EXPECT_TRUE(dock->MoveDownButton().isEnabled());
    Document().MoveArea(2, 0);
    EXPECT_EQ(List().currentIndex().row(), 0) << "the row goes with its area";
    EXPECT_FALSE(dock->MoveUpButton().isEnabled());
    EXPECT_TRUE(dock->MoveDownButton().isEnabled());
    Document().RemoveArea(0);
    for (QPushButton* button : {&dock->MoveUpButton(), &dock->MoveDownButton(), &dock->DeleteButton()})
        EXPECT_FALSE(button->isEnabled()) << "the chosen area is gone";
}

TEST_F(MapWindowAreaList, DeleteRemovesTheChosenArea)
{
    ChooseRow(0);
    dock->DeleteButton().click();
    EXPECT_EQ(Order(), "bc");
    EXPECT_EQ(List().model()->rowCount(), 2);
    Editor().Undo();
    EXPECT_EQ(Order(), "abc");
    EXPECT_EQ(List().model()->rowCount(), 3);
}

// Coordinates typed into the list: one step when they fit, refused (nothing changed) otherwise.
TEST_F(MapWindowAreaList, TypedCoordinatesAreOneStepAndBadOnesChangeNothing)
{
    QAbstractItemModel& model = *List().model();
    const QModelIndex coords = model.index(1, AreaListModel::CoordsColumn);
    ASSERT_TRUE(model.flags(coords) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(coords, QStringLiteral("120,20,400,90")));  // beyond the picture
    EXPECT_FALSE(model.setData(coords, QStringLiteral("120,20,200")));
    EXPECT_EQ(Cell(1, AreaListModel::CoordsColumn).toStdString(), "120,20,200,90");
    ASSERT_TRUE(model.setData(coords, QStringLiteral("110, 30, 190, 80")));
    EXPECT_EQ(Cell(1, AreaListModel::CoordsColumn).toStdString(), "110,30,190,80");
    EXPECT_EQ(Areas()[1].bounds, (Rect{110, 30, 190, 80}));
    EXPECT_EQ(Areas()[1].GetUrl(), "b.htm");
    EXPECT_EQ(Editor().History().UndoName(), kEditCoordinatesStepName);
    Editor().Undo();
    EXPECT_EQ(Areas()[1].bounds, (Rect{120, 20, 200, 90}));
    EXPECT_EQ(Cell(1, AreaListModel::CoordsColumn).toStdString(), "120,20,200,90");
}

// A second click on the chosen row's coordinates types them in place, once the time for a double
// click has passed; a double-click opens Area Properties alone: no editor waits under the dialog
// for the keys the user meant for it. The clicks come through the window system, which makes
// the double click out of two presses as a desktop does.
TEST_F(MapWindowAreaList, ASecondClickEditsTheCoordinatesAndADoubleClickOnlyOpensTheDialog)
{
    frame.resize(600, 400);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QWindow* screen = frame.windowHandle();
    QWidget& cells = *List().viewport();
    const auto cell = [&](int row) {
        const QRect rect = List().visualRect(List().model()->index(row, AreaListModel::CoordsColumn));
        return cells.mapTo(&frame, rect.center());
    };
    const auto editing = [&cells] {
        for (const QLineEdit* editor : cells.findChildren<QLineEdit*>())
            if (editor->isVisible())
                return true;
        return false;
    };
    const int wait = QApplication::doubleClickInterval() + 200;
    const int apart = QTest::mouseDoubleClickInterval + 100;  // far enough apart not to pair

    const QRect shape = List().visualRect(List().model()->index(1, AreaListModel::ShapeColumn));
    QTest::mouseClick(screen, Qt::LeftButton, {}, cells.mapTo(&frame, shape.center()), apart);
    QTest::qWait(wait);
    EXPECT_FALSE(editing()) << "a first click only chooses";
    EXPECT_EQ(Editor().ChosenIndex(), 1);

    bool editingUnderTheDialog = true;
    prompts.AnswerDialog([&](QDialog& dialog) {
        QTest::qWait(wait);  // the user reads the dialog
        editingUnderTheDialog = editing();
        dialog.reject();
    });
    QTest::mouseDClick(screen, Qt::LeftButton, {}, cell(1), apart);
    QTest::qWait(wait);
    ASSERT_EQ(prompts.Dialogs().size(), 1u);
    EXPECT_EQ(prompts.Dialogs().front().className, QStringLiteral("AreaPropertiesDialog"));
    EXPECT_FALSE(editingUnderTheDialog);
    EXPECT_FALSE(editing()) << "nor after it";

    frame.activateWindow();  // as the desktop does once the dialog has gone
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    QTest::mouseClick(screen, Qt::LeftButton, {}, cell(1), apart);
    QTest::qWait(wait);
    EXPECT_TRUE(editing()) << "a second click edits";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_FALSE(editing());
}

// The window going first leaves an empty list, not one over a document that is gone.
TEST_F(MapWindowAreaList, ClosingTheWindowEmptiesTheList)
{
    window->close();
    window.reset();
    EXPECT_EQ(dock->Followed(), nullptr);
    EXPECT_TRUE(List().model() == nullptr || List().model()->rowCount() == 0);
}

}  // namespace
