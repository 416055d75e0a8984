// The map window's "Check Map" (its findings in a list, a chosen row selecting its area) and
// "SVG..." under "Save Map To..." (the file and the inline SVG on the clipboard).

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTreeWidget>

#include "MapWindowFixture.h"
#include "dialogs/FindingsDialog.h"
#include "workspace/Commands.h"

namespace {

// Runs the map window's check and SVG export commands through its menu command ids and looks at
// what the user would get. Each test starts from a window with a picture, puts areas into the
// document by mouse or directly, then issues the command. For the check, the findings dialog is a
// child of the window, and choosing a row must reach the editor's chosen area, the drawn marks and
// the scroll position. For SVG, the outcome is a file plus clipboard text, or a message.
class MapWindowCheck : public MapWindowFixture {
protected:
    // Picture and window are both 300 by 200, so mouse positions in the tests equal picture
    // coordinates.
    void SetUp() override
    {
        OpenNewWindow(300, 200);
        OpenPictureFromMenu(WritePicture("p.bmp", 300, 200));
    }
    FindingsDialog* Findings() const { return window->findChild<FindingsDialog*>(); }
};

TEST_F(MapWindowCheck, CheckMapListsTheFindingsAndARowSelectsItsArea)
{
    DrawRect({20, 20}, {80, 60});
    DrawRect({120, 20}, {200, 90});
    DrawRect({220, 120}, {260, 160});
    ASSERT_EQ(Areas().size(), 3u);
    // 130,30,150,50 lies wholly within the second area's 120,20,200,90, which comes earlier in the
    // list and so takes every click there.
    EditArea(2, [](MapArea& a) {
        a.bounds = {130, 30, 150, 50};  // moved inside the second one: never clicked
        a.SetUrl("c.htm");
        a.SetAlt("C");
    });
    EditArea(0, [](MapArea& a) {
        a.SetUrl("a.htm");
        a.SetAlt("A");
    });
    // No ALT text here, which gives the first of the two expected findings.
    EditArea(1, [](MapArea& a) { a.SetUrl("b.htm"); });
    // A hovered area shows marks of its own, which would spoil the screen comparisons below.
    mouse->Move({290, 190});  // away from every area: nothing selected
    ASSERT_EQ(Selected(), nullptr);

    Command(CMD_CHECK_MAP);
    FindingsDialog* dialog = Findings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    auto* list = dialog->findChild<QTreeWidget*>("findingsList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(1).toStdString(), "missing-alt");
    // The message counts areas from 1, so "area 2" is Areas()[1].
    EXPECT_EQ(list->topLevelItem(0)->text(2).toStdString(),
              "map \"" + Map().name +
                  "\" area 2 (rect 120,20,200,90): no ALT text: a screen reader cannot name this link");
    EXPECT_EQ(list->topLevelItem(1)->text(1).toStdString(), "unreachable");

    const QImage unselected = Screen();
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_EQ(Editor().ChosenArea(), &Areas()[2]);
    const QImage thirdSelected = Screen();
    EXPECT_NE(thirdSelected, unselected) << "the chosen area shows its marks";
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_EQ(Editor().ChosenArea(), &Areas()[1]);
    EXPECT_NE(Screen(), thirdSelected) << "the other area's marks go, the new one's come";

    // Checking again replaces the list instead of stacking a second one.
    EditArea(1, [](MapArea& a) { a.SetAlt("B"); });
    Command(CMD_CHECK_MAP);
    // A dialog let go with deleteLater stays a child of the window until its deferred deletion is
    // delivered, and would still be counted below. The earlier dialog and list pointers must not
    // be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<FindingsDialog*> open = window->findChildren<FindingsDialog*>();
    ASSERT_EQ(open.size(), 1);
    // The ALT text just set removes one finding of the two; the unreachable area remains.
    EXPECT_EQ(open[0]->Findings().size(), 1u);
}

// A finding chosen for an area far off the view, zoomed in: the view scrolls (bars too) until the
// whole area is on screen.
TEST_F(MapWindowCheck, AChosenFindingScrollsItsAreaIntoViewAtTheZoom)
{
    window.reset();
    OpenNewWindow(200, 150);
    OpenPictureFromMenu(WritePicture("big.bmp", 600, 400));
    MapArea far;
    far.shape = AreaShape::Rect;
    far.bounds = {500, 320, 560, 380};
    far.SetUrl("far.htm");  // no ALT: a finding
    // Appended directly, since the area lies outside the 200 by 150 client and could not be drawn
    // there without scrolling.
    Document().AppendArea(std::move(far));
    Editor().ZoomTo(200);
    // Zooming can move the scroll position, so both axes are put back to 0 to start far from the
    // area.
    Editor().Scroll(ScrollAxis::Horizontal, ScrollAction::ThumbPosition, 0);
    Editor().Scroll(ScrollAxis::Vertical, ScrollAction::ThumbPosition, 0);
    ASSERT_EQ(State().hScrollPos, 0);
    ASSERT_EQ(State().vScrollPos, 0);

    Command(CMD_CHECK_MAP);
    auto* list = Findings()->findChild<QTreeWidget*>("findingsList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    list->setCurrentItem(list->topLevelItem(0));

    EXPECT_EQ(Editor().ChosenArea(), &Areas()[0]);
    // The visible part in zoomed content coordinates: scroll position plus client size.
    const QRect client(State().hScrollPos, State().vScrollPos, State().clientWidth, State().clientHeight);
    // At 200 % the bounds 500,320,560,380 become 1000,640,1120,760. A QRect built from two points
    // includes both, hence 1119 and 759.
    EXPECT_TRUE(client.contains(QRect(QPoint(1000, 640), QPoint(1119, 759))))
        << "the area's 120 x 120 screen pixels at 200 % lie in the view at " << client.x() << ","
        << client.y();
    EXPECT_EQ(window->HorizontalBar().value(), State().hScrollPos);
    EXPECT_EQ(window->VerticalBar().value(), State().vScrollPos);
}

TEST_F(MapWindowCheck, SvgWritesTheFileAndPutsTheInlineSvgOnTheClipboard)
{
    DrawRect({20, 20}, {80, 60});
    EditArea(0, [](MapArea& a) { a.SetUrl("a.htm"); });
    const QString path = folder.filePath("map.svg");
    // The answer must be waiting before the command asks for a file name.
    prompts.AnswerFile(path);
    Command(CMD_SAVE_MAP_TO_SVG);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(svg.startsWith("<?xml")) << svg.toStdString();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 300 200\"")) << svg.toStdString();
    // SVG takes a size, not a far corner: 80 - 20 = 60 wide and 60 - 20 = 40 high.
    EXPECT_TRUE(svg.contains("<a href=\"a.htm\"><rect x=\"20\" y=\"20\" width=\"60\" height=\"40\"/></a>"))
        << svg.toStdString();
    const QString clip = QGuiApplication::clipboard()->text();
    // The clipboard text starts at the svg element, without the file's XML declaration, so it can
    // be pasted into a page.
    EXPECT_TRUE(clip.startsWith("<svg ")) << clip.toStdString();
    EXPECT_TRUE(clip.contains("a.htm"));
}

TEST_F(MapWindowCheck, SvgOfAMapWithoutAPictureSaysWhy)
{
    // The window from SetUp already has a picture, so a fresh one is needed.
    window.reset();
    OpenNewWindow(300, 200);
    MapArea area;
    area.shape = AreaShape::Rect;
    area.bounds = {0, 0, 10, 10};
    // With an area present the map is not empty, which leaves the absent picture as the reason for
    // the message.
    Document().AppendArea(std::move(area));
    Command(CMD_SAVE_MAP_TO_SVG);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].caption, "Save Map To SVG");
}

}  // namespace
