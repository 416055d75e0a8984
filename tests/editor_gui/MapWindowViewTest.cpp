// The picture in a map window: opening it, the question before replacing one, the stem and
// title, the scroll bars over a picture larger than the client area, and the paint.

#include <QScrollBar>

#include "MapWindowFixture.h"
#include "editor/qt/MapClientView.h"
#include "workspace/Commands.h"

namespace {

// Adds nothing to the base fixture: each test opens its own window, as some need one without a
// picture.
class MapWindowView : public MapWindowFixture {};

TEST_F(MapWindowView, NewMapHasNoPictureIgnoresTheMouseAndDisablesBothBars)
{
    OpenNewWindow();
    EXPECT_EQ(window->Title(), "Untitled");
    // Over a picture this drag would draw an area of 110x80. Here neither the drag nor the click
    // may do anything, not even raise a message.
    mouse->Drag({10, 10}, {120, 90});
    mouse->Click({50, 50}, Qt::LeftButton);
    EXPECT_TRUE(Areas().empty());
    EXPECT_TRUE(prompts.Messages().empty()) << "have a message box, want none";
    for (QScrollBar* bar : {&window->HorizontalBar(), &window->VerticalBar()}) {
        EXPECT_TRUE(bar->isVisible()) << "a bar without a picture is shown disabled, not hidden";
        EXPECT_FALSE(bar->isEnabled());
        EXPECT_EQ(bar->maximum(), 0);
    }
    const QImage screen = Screen();
    EXPECT_EQ(screen.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(screen.pixel(299, 199), qRgb(255, 255, 255));
}

TEST_F(MapWindowView, OpenImageFileAsksForEveryPictureKindAndTakesTheStemAsNameAndTitle)
{
    OpenNewWindow();
    // Two dots tell the cut at the first dot, "logo", from a cut at the last one, which would give
    // "logo.sky".
    const QString picture = WritePicture("logo.sky.gif", 80, 60);
    OpenPictureFromMenu(picture);
    ASSERT_EQ(prompts.Files().size(), 1u);
    const FileDialogRequest& asked = prompts.Files()[0].request;
    EXPECT_EQ(asked.title, "Open Image File");
    ASSERT_EQ(asked.filters.size(), 2);
    EXPECT_EQ(asked.filters[0].name, "Pictures (*.gif *.jpg *.jpeg *.jpe *.jfif *.png *.webp *.bmp)");
    EXPECT_EQ(asked.filters[0].patterns, "*.gif;*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.webp;*.bmp");
    EXPECT_EQ(asked.filters[1].name, "All files (*)");
    EXPECT_EQ(asked.defaultExtension, "gif");
    EXPECT_TRUE(asked.initialPath.isEmpty()) << "the name field starts empty every time";
    EXPECT_TRUE(asked.initialFolder.isEmpty()) << "a new map has no folder of its own";
    EXPECT_TRUE(asked.overwritePrompt);
    EXPECT_EQ(Map().name, "logo");
    EXPECT_EQ(window->Title(), "logo");
    ASSERT_NE(Editor().GetPicture().Surface(), nullptr);
    EXPECT_EQ(Map().imageBounds, (Rect{0, 0, 80, 60}));
    // An answer of nullopt is a cancelled dialog. The second command is sent only to read what its
    // request carries, and the map keeps its picture.
    prompts.AnswerFile(std::nullopt);
    Command(CMD_OPEN_IMAGE_FILE);
    ASSERT_EQ(prompts.Files().size(), 2u);
    EXPECT_EQ(prompts.Files()[1].request.initialFolder, QFileInfo(picture).absolutePath())
        << "the next dialog opens where the picture is";
}

TEST_F(MapWindowView, StemIsCutAtTheFirstDotOfTheFileNameOnly)
{
    struct Case {
        const char* file;
        const char* wantTitle;
    };
    // logo.sky.gif is the case of the test above.
    const Case cases[] = {
        {"my.pics/logo.gif", "logo"}, {"nodot", "Untitled"},  // no '.': name and title stay as they were
    };
    // Each case gets a new window, so "Untitled" for the file without a dot is the starting title
    // and not one left by the case before. In "my.pics/logo.gif" the folder's dot must not count,
    // or the title would be "my".
    for (const Case& c : cases) {
        OpenNewWindow();
        OpenPictureFromMenu(WritePicture(c.file, 20, 20));
        // The file without an extension must load as well: a missing dot affects the name and
        // title, not the picture.
        EXPECT_NE(Editor().GetPicture().Surface(), nullptr) << c.file;
        EXPECT_EQ(window->Title().toStdString(), c.wantTitle) << c.file;
    }
}

TEST_F(MapWindowView, CancelledDialogChangesNothingAndANonPictureSaysWhy)
{
    OpenNewWindow();
    prompts.AnswerFile(std::nullopt);
    Command(CMD_OPEN_IMAGE_FILE);
    EXPECT_TRUE(prompts.Messages().empty());
    const QString text = QDir(folder.path()).filePath("notes.gif");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name ends in .gif but the content is text, so the load is refused for what is in the
    // file and not for its extension.
    file.write("just some text, not a picture");
    file.close();
    OpenPictureFromMenu(text);
    // The path of a file that failed to load must not stay in the map, which is still a new one
    // without a picture.
    EXPECT_TRUE(Map().imageFile.empty());
    EXPECT_EQ(Editor().GetPicture().Surface(), nullptr);
    EXPECT_EQ(window->Title(), "Untitled");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text.toStdString(),
              "Cannot load the picture \"" + text.toStdString() + "\": the file is not a picture.");
    EXPECT_EQ(prompts.Messages()[0].icon, PromptIcon::Error);
}

// The question is answered Yes, and the picture chosen then turns out broken: the map is kept
// exactly as it was (before, Yes had already thrown the areas away).
TEST_F(MapWindowView, BrokenPictureAfterYesKeepsPictureAreasAndTitle)
{
    OpenNewWindow();
    const QString first = WritePicture("first.bmp", 200, 150);
    OpenPictureFromMenu(first);
    DrawRect({20, 20}, {80, 70});
    ASSERT_EQ(Areas().size(), 1u);
    // Title and screen are recorded with the area already drawn, so the comparison at the end
    // covers the outline as well as the picture.
    const QString title = window->Title();
    const QImage before = Screen();
    const QString broken = QDir(folder.path()).filePath("cut.png");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is passed because the data contains zero bytes, at which a write of a plain C
    // string would stop. The file begins like a PNG but ends inside its header, so it fails only
    // when it is decoded.
    file.write("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0", 18);
    file.close();
    // This answer is ready in case the question is put. The single message expected below names
    // the broken file, so the new picture is tried before the question, and a failed load never
    // reaches the point where areas are dropped.
    prompts.AnswerMessage(PromptAnswer::Yes);
    OpenPictureFromMenu(broken);
    ASSERT_EQ(prompts.Messages().size(), 1u) << "the failure only, no question";
    EXPECT_NE(prompts.Messages()[0].text.indexOf(broken), -1);
    EXPECT_EQ(Map().imageFile, first.toStdString());
    EXPECT_EQ(Areas().size(), 1u);
    EXPECT_EQ(window->Title(), title);
    EXPECT_EQ(Screen(), before);
}

TEST_F(MapWindowView, ReplacingAPictureAsksFirstAndNoKeepsTheMapAsItWas)
{
    OpenNewWindow();
    const QString first = WritePicture("first.bmp", 200, 150);
    OpenPictureFromMenu(first);
    DrawRect({20, 20}, {80, 70});
    ASSERT_EQ(Areas().size(), 1u);

    prompts.AnswerMessage(PromptAnswer::No);
    // The second picture is sound and of another size, so bounds still at 200x150 show that the No
    // stopped the change and not a failed load.
    OpenPictureFromMenu(WritePicture("second.bmp", 50, 50));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    const ScriptedPrompts::AskedMessage& asked = prompts.Messages()[0];
    EXPECT_EQ(asked.text, "Changing the image will remove your selection areas. Continue?");
    EXPECT_EQ(asked.caption, "Zonewright Information");
    EXPECT_EQ(asked.buttons, PromptButtons::YesNo);
    EXPECT_EQ(asked.icon, PromptIcon::Question);
    EXPECT_EQ(Areas().size(), 1u);
    EXPECT_EQ(Map().imageFile, first.toStdString());
    EXPECT_EQ(Map().imageBounds, (Rect{0, 0, 200, 150}));

    prompts.AnswerMessage(PromptAnswer::Yes);
    OpenPictureFromMenu(first);  // the same file again still throws the areas away
    EXPECT_TRUE(Areas().empty());
    // The selection points at one of the map's areas, so it has to be cleared when they are
    // removed.
    EXPECT_EQ(Selected(), nullptr);
}

// A 400x300 picture in a 300x200 client area.
class MapWindowScrolling : public MapWindowFixture {
protected:
    void SetUp() override
    {
        OpenNewWindow(300, 200);
        OpenPictureFromMenu(WritePicture("big.bmp", 400, 300));
        // The size is set again once the picture is open, so that the sums below rest on exactly
        // 300x200. The picture then sticks out by 100 pixels each way, which is the furthest
        // either position can go.
        SetClientSize(300, 200);
    }
    // triggerAction is the route Qt itself takes for a click on a bar's arrow or trough, so the
    // view sees the same action codes as from a user.
    void Trigger(QScrollBar& bar, QAbstractSlider::SliderAction action) { bar.triggerAction(action); }
    // The user drags the thumb to position and lets it go.
    void DragThumb(QScrollBar& bar, int position)
    {
        // While the slider is down Qt reports a new position as sliderMoved, and letting go gives
        // sliderReleased. A plain setValue would send neither.
        bar.setSliderDown(true);
        bar.setSliderPosition(position);
        bar.setSliderDown(false);
    }
};

TEST_F(MapWindowScrolling, LineAndPageStepsAndThumbMoveTheViewAndTheBar)
{
    QScrollBar& h = window->HorizontalBar();
    QScrollBar& v = window->VerticalBar();
    ASSERT_TRUE(h.isVisible() && h.isEnabled());
    ASSERT_TRUE(v.isVisible() && v.isEnabled());
    // The page step equals the client width and so sets the thumb's size. It is not the distance a
    // page click scrolls, which is 50 as the steps below show.
    EXPECT_EQ(h.pageStep(), 300);

    // A line is 5 pixels and a page 50, so the position goes 0, 5, 55 and back to 50.
    Trigger(h, QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(State().hScrollPos, 5);
    Trigger(h, QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(State().hScrollPos, 55);
    Trigger(h, QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(State().hScrollPos, 50);
    EXPECT_EQ(h.value(), 50);
    Trigger(v, QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(State().vScrollPos, 50);
    DragThumb(v, 20);
    EXPECT_EQ(State().vScrollPos, 20);
    EXPECT_EQ(v.value(), 20);

    // Qt's own jumps to the ends are codes the view ignores.
    Trigger(h, QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(State().hScrollPos, 50);
    // Qt would take the bar to its end by itself, so it has to be put back to 50 or it would no
    // longer agree with the view.
    EXPECT_EQ(h.value(), 50);
}

// The bar's own context menu puts a value straight into it ("Scroll here"): that is a jump
// of the thumb, and the view follows it, or the bar would show one place and the view another.
TEST_F(MapWindowScrolling, ValuePutStraightIntoABarIsAThumbJump)
{
    QScrollBar& h = window->HorizontalBar();
    h.setValue(70);
    EXPECT_EQ(State().hScrollPos, 70);
    EXPECT_EQ(h.value(), 70);
    h.setValue(101);  // the bar's last value: the view stops at the picture's right edge
    // The furthest position is 400 - 300 = 100. The bar's range goes one further, so after 101 the
    // bar has to be pulled back to where the view stopped.
    EXPECT_EQ(State().hScrollPos, 100);
    EXPECT_EQ(h.value(), 100);
    QScrollBar& v = window->VerticalBar();
    v.setValue(30);
    EXPECT_EQ(State().vScrollPos, 30);
    EXPECT_EQ(v.value(), 30);
}

TEST_F(MapWindowScrolling, FarRightStopsWithThePictureEdgeAtTheClientEdge)
{
    QScrollBar& h = window->HorizontalBar();
    // Two pages of 50 already reach 100. The other two must change nothing, which shows that the
    // position is held at the limit.
    for (int i = 0; i < 4; ++i)
        Trigger(h, QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(State().hScrollPos, 100);
    EXPECT_EQ(h.value(), 100);
    const QImage screen = Screen();
    // With the view at 100, client column 0 shows picture column 100 and client column 299 shows
    // 399, the picture's last. The rows are not scrolled.
    EXPECT_EQ(QColor(screen.pixel(0, 0)), GradientPixel(100, 0));
    EXPECT_EQ(QColor(screen.pixel(299, 199)), GradientPixel(399, 199));
}

TEST_F(MapWindowScrolling, ClicksMapToThePictureByTheScrollPositions)
{
    DragThumb(window->HorizontalBar(), 100);
    DragThumb(window->VerticalBar(), 40);
    ASSERT_EQ(State().hScrollPos, 100);
    ASSERT_EQ(State().vScrollPos, 40);
    DrawRect({10, 20}, {60, 70});
    ASSERT_EQ(Areas().size(), 1u);
    // The positions are added to the client points: x gives 10 + 100 = 110 and 60 + 100 = 160, y
    // gives 20 + 40 = 60 and 70 + 40 = 110.
    EXPECT_EQ(Areas()[0].bounds, (Rect{110, 60, 160, 110}));
    const QImage screen = Screen();
    // This point lies outside the new area, so it shows the picture itself, at (150 + 100, 150 +
    // 40).
    EXPECT_EQ(QColor(screen.pixel(150, 150)), GradientPixel(250, 190));
}

TEST_F(MapWindowScrolling, EnlargingUntilTheSumCoversThePictureShowsItFromTheOrigin)
{
    DragThumb(window->HorizontalBar(), 100);
    DragThumb(window->VerticalBar(), 50);
    // The sum of both sides decides, not each side alone: a width of 380 is still 20 short of the
    // picture, yet both positions go back to 0.
    SetClientSize(380, 330);  // 380 + 330 = 710 >= 400 + 300
    EXPECT_EQ(State().hScrollPos, 0);
    EXPECT_EQ(State().vScrollPos, 0);
    const QImage screen = Screen();
    EXPECT_EQ(QColor(screen.pixel(0, 0)), GradientPixel(0, 0));
    // The picture is 300 high and the client area now 330, so row 310 lies below it.
    EXPECT_EQ(screen.pixel(10, 310), qRgb(255, 255, 255)) << "below the picture is white";
    DrawRect({10, 10}, {40, 40});
    ASSERT_EQ(Areas().size(), 1u);
    EXPECT_EQ(Areas()[0].bounds, (Rect{10, 10, 40, 40}));
}

TEST_F(MapWindowScrolling, DraggingOutsideTheRightEdgeScrollsOneLinePerMove)
{
    DrawRect({20, 20}, {60, 60});
    // Hovering selects the area first, so the press inside it starts a move of that area and the
    // pointer then leaves the window in the middle of a drag.
    mouse->Move({30, 30});
    ASSERT_NE(Selected(), nullptr);
    mouse->Press({30, 30});
    // All three points are right of the last client column, 299. Each move scrolls one line of 5,
    // so three give 15, however far out the pointer is.
    for (int x : {305, 310, 315})
        mouse->Move({x, 30});
    EXPECT_EQ(State().hScrollPos, 15);
    mouse->Release({315, 30});
}

TEST_F(MapWindowScrolling, ReloadKeepsTheAreasAndDrawsThemAgain)
{
    DrawRect({20, 20}, {60, 60});
    mouse->Move({250, 150});  // away from it: no decoration
    const QImage before = Screen();
    // Column 20 is the area's left edge. If no outline were there, the two screens could match
    // without proving that the areas were drawn again.
    ASSERT_NE(QColor(before.pixel(20, 40)), GradientPixel(20, 40)) << "outline not on screen";

    Command(CMD_RELOAD_IMAGE);
    ASSERT_EQ(Areas().size(), 1u);
    EXPECT_TRUE(prompts.Messages().empty()) << "a reload does not ask";
    const QImage after = Screen();
    EXPECT_EQ(after, before) << "the same outline over the same picture";
    // The inside of the area shows the picture's own colour: just the outline is drawn over it.
    EXPECT_EQ(QColor(after.pixel(40, 40)), GradientPixel(40, 40));

    mouse->Move({40, 40});
    EXPECT_EQ(Selected(), &Areas()[0]) << "a reloaded area can still be hovered";
}

}  // namespace
