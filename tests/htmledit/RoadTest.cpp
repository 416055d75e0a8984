// The whole road through the real program: open the example page, draw an area, put the map into
// the page, save, open the page again.
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QTest>

#include "HtmlEditFixture.h"

#include <QMdiArea>
#include "editor/qt/MapClientView.h"
#include "editor/qt/MapWindow.h"
#include "htmledit/TextWindow.h"
#include "model/AppSettings.h"
#include "workspace/Commands.h"

namespace {

// QStringLiteral builds its string at compile time, so the build must define ZW_TEST_SOURCE_DIR as
// a quoted literal.
QString SourceDir()
{
    return QStringLiteral(ZW_TEST_SOURCE_DIR);
}

// Stops at the first window with exactly this title. If that window is not a map window the cast
// gives null, even if a later one would match.
MapWindow* MapWindowTitled(const QString& title)
{
    for (ChildWindow* child : TheFrame()->Windows())
        if (child->Title() == title)
            return dynamic_cast<MapWindow*>(child);
    return nullptr;
}

// Runs through the whole list without stopping, so with several text windows the last would win.
// The test therefore asserts a count of one before calling it.
TextWindow* OnlyTextWindow()
{
    TextWindow* found = nullptr;
    for (ChildWindow* child : TheFrame()->Windows())
        if (auto* text = dynamic_cast<TextWindow*>(child))
            found = text;
    return found;
}

TEST_F(HtmlEditTest, ExamplePageOpensDrawsSavesAndReopensWithTheNewArea)
{
    for (const char* name : {"example.htm", "shapes.gif", "landscape.jpg"}) {
        // The test works on copies, because the save further down rewrites the page. QFile::copy
        // does not overwrite, so a leftover target would fail here.
        ASSERT_TRUE(QFile::copy(SourceDir() + QStringLiteral("/examples/") + QLatin1String(name),
                                QString::fromStdString(PathOf(name))))
            << name;
    }
    const std::string page = PathOf("example.htm");
    appSettings.minimizeEditWindows = 1;

    // The answer has to be waiting before the command runs, since the command is what asks for the
    // file.
    prompts_.AnswerFile(QString::fromStdString(page));
    frame_->Command(CMD_OPEN_HTML_FILE);
    Settle(0);

    MapWindow* shapes = MapWindowTitled(QStringLiteral("shapes - example.htm"));
    MapWindow* landscape = MapWindowTitled(QStringLiteral("landscape - example.htm"));
    ASSERT_NE(shapes, nullptr);
    ASSERT_NE(landscape, nullptr);
    EXPECT_EQ(shapes->Map()->AreaCount(), 3);
    EXPECT_EQ(landscape->Map()->AreaCount(), 2);
    EXPECT_EQ(shapes->Map()->imageBounds, (Rect{0, 0, 240, 160})) << "the GIF is loaded";
    EXPECT_EQ(landscape->Map()->imageBounds, (Rect{0, 0, 320, 200})) << "the JPEG is loaded";
    ASSERT_EQ(TextWindowCount(), 1) << "one text window for the page";
    TextWindow* text = OnlyTextWindow();
    EXPECT_EQ(text->Title(), QString::fromStdString(page));
    EXPECT_TRUE(text->IsMinimized());
    EXPECT_EQ(TheFrame()->ActiveChild(), landscape) << "the last map opened is the active window";

    // A rectangle drawn over the grass, away from the house and the sun.
    frame_->Area()->setActiveSubWindow(landscape->SubWindow());
    MapClientView& view = landscape->ClientView();
    // Press, two moves and release make one drag from (170, 130) to (230, 180), 60 by 50 and
    // inside the 320 by 200 image.
    QTest::mouseMove(&view, QPoint(170, 130));
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(170, 130));
    QTest::mouseMove(&view, QPoint(200, 160));
    QTest::mouseMove(&view, QPoint(230, 180));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(230, 180));
    Settle(0);
    ASSERT_EQ(landscape->Map()->AreaCount(), 3) << "the drawn area is added";

    frame_->Command(CMD_SAVE_MAP_TO_FILE);
    Settle();
    // The map has reached the text window but not the disk: the star stays until
    // CMD_SAVE_TEXT_FILE writes the page.
    EXPECT_EQ(text->Title(), QString::fromStdString(page + "*"));
    EXPECT_FALSE(text->IsMinimized()) << "the exchange brings the text window up";

    text->HandleCommand(CMD_SAVE_TEXT_FILE);
    EXPECT_EQ(text->Title(), QString::fromStdString(page));
    const std::string saved = ReadFile(page);
    EXPECT_NE(saved.find("<MAP NAME=\"landscape\" >\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("HREF=\"sun.htm\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find('\r'), std::string::npos) << "the LF page keeps its line ends: " << saved;

    // At 0, closing a modified text raises a question, as the closing tests of the text window
    // show. The text was saved just above, so nothing is left to ask about.
    appSettings.autoSaveHtml = 0;
    frame_->Command(CMD_CLOSE_ALL);
    Settle(0);
    ASSERT_TRUE(TheFrame()->Windows().isEmpty());

    prompts_.AnswerFile(QString::fromStdString(page));
    frame_->Command(CMD_OPEN_HTML_FILE);
    Settle(0);
    MapWindow* again = MapWindowTitled(QStringLiteral("landscape - example.htm"));
    ASSERT_NE(again, nullptr);
    // Two areas came with the page and one was drawn. The shapes map must still have its 3, which
    // shows that the exchange replaced only the landscape map.
    EXPECT_EQ(again->Map()->AreaCount(), 3);
    MapWindow* shapesAgain = MapWindowTitled(QStringLiteral("shapes - example.htm"));
    ASSERT_NE(shapesAgain, nullptr);
    EXPECT_EQ(shapesAgain->Map()->AreaCount(), 3);
}

}  // namespace
