// A map window on a dense screen (two device pixels per point; the test editor_gui_hidpi runs
// these with QT_SCALE_FACTOR=2): the view counts in device pixels, so at 100 % each picture
// pixel is one device pixel, a drag between two device points makes the area between them,
// outlines stay one device pixel thin, and handles and the hatch keep their size to the eye.

#include <QApplication>
#include <QMouseEvent>
#include <set>

#include "MapWindowFixture.h"
#include "editor/qt/MapClientView.h"
#include "workspace/Commands.h"

namespace {

class MapWindowHiDpi : public MapWindowFixture {
protected:
    void SetUp() override
    {
        if (qApp->devicePixelRatio() != 2.0)
            GTEST_SKIP() << "needs two device pixels per point (QT_SCALE_FACTOR=2)";
        OpenNewWindow(150, 100);
        picture = WritePicture("p.bmp", 300, 200);
        OpenPictureFromMenu(picture);
    }
    // A mouse event at a device point: half a point on the screen Qt gives in points.
    void Send(QEvent::Type type, Point device, Qt::MouseButton button = Qt::NoButton)
    {
        if (type == QEvent::MouseButtonPress)
            held |= button;
        if (type == QEvent::MouseButtonRelease)
            held &= ~button;
        const QPointF at(device.x / 2.0, device.y / 2.0);
        QMouseEvent event(type, at, View().mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&View(), &event);
    }
    void DragDevice(Point from, Point to)
    {
        Send(QEvent::MouseMove, from);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        Send(QEvent::MouseMove, to);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton);
    }
    // Device pixels of row y that differ from the picture's own.
    int ChangedInRow(const QImage& screen, int y) const
    {
        const QImage bare = QImage(picture).convertToFormat(QImage::Format_RGB32);
        int changed = 0;
        for (int x = 0; x < screen.width(); ++x)
            changed += screen.pixel(x, y) != bare.pixel(x, y);
        return changed;
    }

    QString picture;
    Qt::MouseButtons held;
};

TEST_F(MapWindowHiDpi, AtActualSizeEachPicturePixelIsOneDevicePixel)
{
    EXPECT_EQ(State().zoomPercent, 100);
    EXPECT_EQ(State().clientWidth, 300);
    EXPECT_EQ(State().clientHeight, 200);
    const QImage screen = Screen();
    ASSERT_EQ(screen.size(), QSize(300, 200));
    const QImage bare = QImage(picture).convertToFormat(QImage::Format_RGB32);
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            wrong += screen.pixel(x, y) != bare.pixel(x, y);
    EXPECT_EQ(wrong, 0) << "every device pixel shows its own picture pixel, sharp";
}

TEST_F(MapWindowHiDpi, ADragBetweenDevicePointsMakesTheAreaBetweenThemOutlinedOnePixelThin)
{
    DragDevice({21, 33}, {151, 97});
    ASSERT_EQ(Areas().size(), 1u);
    EXPECT_EQ(Areas()[0].bounds, (Rect{21, 33, 151, 97}));
    Send(QEvent::MouseMove, {250, 180});  // away: the outline alone
    EXPECT_EQ(ChangedInRow(Screen(), 60), 2) << "one device pixel on each side";

    // Zoomed to 200 % (about the client's centre), device point d shows picture point
    // (d + scroll) / 2.
    Command(CMD_ZOOM_LEVEL_FIRST + 3);
    const int h = State().hScrollPos;
    const int v = State().vScrollPos;
    EXPECT_GT(h, 0);
    DragDevice({200, 20}, {260, 120});
    ASSERT_EQ(Areas().size(), 2u);
    EXPECT_EQ(Areas()[1].bounds, (Rect{(200 + h) / 2, (20 + v) / 2, (260 + h) / 2, (120 + v) / 2}));
}

// A handle grabs and shows twice as many device pixels as on a plain screen: the same size to
// the eye, and as easy to hit.
TEST_F(MapWindowHiDpi, HandlesKeepTheirSizeToTheEye)
{
    DragDevice({40, 40}, {140, 120});
    ASSERT_EQ(Areas().size(), 1u);
    Send(QEvent::MouseMove, {250, 180});
    const QImage outline = Screen();
    Send(QEvent::MouseMove, {31, 40});  // 9 device pixels left of the corner: off a plain handle
    ASSERT_NE(Selected(), nullptr) << "on the handle, which counts as the area";
    const QImage marked = Screen();
    EXPECT_NE(marked.pixel(31, 40), outline.pixel(31, 40)) << "the mark's arm reaches that far";
    Send(QEvent::MouseButtonPress, {31, 40}, Qt::LeftButton);
    Send(QEvent::MouseMove, {20, 30});
    Send(QEvent::MouseButtonRelease, {20, 30}, Qt::LeftButton);
    EXPECT_EQ(Areas()[0].bounds, (Rect{20, 30, 140, 120})) << "the corner goes to the pointer";
}

// The hatch of a hovered area is drawn twice as large: its lines are two device pixels wide and
// tall, in cells of two by two, so it keeps the spacing it has on an ordinary screen.
TEST_F(MapWindowHiDpi, TheHatchKeepsItsSpacingToTheEye)
{
    DragDevice({40, 40}, {140, 120});
    ASSERT_EQ(Areas().size(), 1u);
    Send(QEvent::MouseMove, {250, 180});
    const QImage outline = Screen();
    Send(QEvent::MouseMove, {90, 80});
    ASSERT_NE(Selected(), nullptr);
    const QImage marked = Screen();
    // What the marks did to a pixel: the area's inversion alone, or the hatch over it as well.
    const auto mark = [&](int x, int y) { return (marked.pixel(x, y) ^ outline.pixel(x, y)) & 0xffffff; };
    std::set<QRgb> marks;
    for (int y = 60; y < 100; y += 2) {
        for (int x = 50; x < 130; x += 2) {
            marks.insert(mark(x, y));
            EXPECT_EQ(mark(x + 1, y), mark(x, y)) << x << ", " << y;
            EXPECT_EQ(mark(x, y + 1), mark(x, y)) << x << ", " << y;
            EXPECT_EQ(mark(x + 1, y + 1), mark(x, y)) << x << ", " << y;
        }
    }
    EXPECT_EQ(marks.size(), 2u) << "the hatch's lines and the pixels between them";
}

}  // namespace
