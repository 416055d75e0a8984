// Real pages through the real program: opened and closed by every path they keep their bytes and
// their time; opened twice they keep one window per map; a new map whose name the page already has
// asks before it replaces that map.
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>

#include <filesystem>

#include "HtmlEditFixture.h"
#include "htmledit/TextWindow.h"
#include "model/AppSettings.h"
#include "model/ImageMap.h"
#include "workspace/Commands.h"

namespace {

namespace fs = std::filesystem;

// Reads the page in binary, without QIODevice::Text, so CR, LF and CRLF line ends reach the test
// untranslated. A page that can't be opened comes back as an empty string rather than failing
// here, so the callers' map window counts have to catch it.
std::string TestPage(const char* name)
{
    QFile file(QString::fromStdString((fs::path(ZW_TEST_SOURCE_DIR) / "tests" / "pages" / name).string()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

// Gives the first text window in the frame's list, or null when there is none, so callers assert
// on the result before they use it.
TextWindow* TheTextWindow()
{
    for (ChildWindow* child : TheFrame()->Windows())
        if (auto* text = dynamic_cast<TextWindow*>(child))
            return text;
    return nullptr;
}

class PageRoundTrip : public HtmlEditTest {
protected:
    // The file answer has to be queued before the command runs, because the command asks for the
    // path while it is being handled.
    void Open(const std::string& path)
    {
        prompts_.AnswerFile(QString::fromStdString(path));
        frame_->Command(CMD_OPEN_HTML_FILE);
        Settle(0);
    }
};

TEST_F(PageRoundTrip, OpenedAndClosedByAnyPathThePageKeepsItsBytesAndItsTime)
{
    const struct {
        const char* how;
        int autoSave;
        bool closeBox;  // else Close All
    } closers[] = {{"close box, auto-save on", 1, true},
                   {"close box, auto-save off", 0, true},
                   {"Close All, auto-save on", 1, false},
                   {"Close All, auto-save off", 0, false}};
    // Seven pages by four ways of closing make 28 rounds, each starting from a freshly written
    // file and an empty frame.
    for (const char* name :
         {"mixed-line-ends.htm", "cr-only-line-ends.htm", "template-code.htm", "own-layout.htm",
          "two-maps-one-name.htm", "area-commented-out.htm", "unclosed-map.htm"}) {
        for (const auto& closer : closers) {
            appSettings.autoSaveHtml = closer.autoSave;
            const std::string bytes = TestPage(name);
            const std::string path = WriteFile(name, bytes);
            // A fixed moment in September 2001: any write by the program would stamp the present
            // time and show up in the comparison below. Whole seconds also survive file systems
            // that keep coarse times.
            const QDateTime written = QDateTime::fromSecsSinceEpoch(1000000000);
            {
                // ReadWrite without Truncate leaves the bytes alone while giving setFileTime the
                // open file it needs. The block closes the file before the program opens it.
                QFile file(QString::fromStdString(path));
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
            }
            Open(path);
            // Without this a page that failed to open would pass the checks below, since nothing
            // would have touched its file.
            ASSERT_GE(MapWindowCount(), 1) << name;
            ASSERT_NE(TheTextWindow(), nullptr) << name;
            if (closer.closeBox) {
                // Only the text window is closed here, yet the check below expects the map windows
                // to be gone as well.
                TheTextWindow()->SubWindow()->close();
            } else {
                frame_->Command(CMD_CLOSE_ALL);
            }
            Settle(0);
            EXPECT_TRUE(TheFrame()->Windows().isEmpty()) << name << ", " << closer.how;
            // The page's pictures are not there (that is said once, on opening); nothing else is asked.
            for (const auto& message : prompts_.Messages())
                EXPECT_FALSE(message.text.startsWith(QStringLiteral("Save changes")))
                    << name << ", " << closer.how;
            // Compared inside EXPECT_TRUE, so a failure prints the page's name and the way of
            // closing instead of both whole texts.
            EXPECT_TRUE(ReadFile(path) == bytes) << name << ", " << closer.how;
            EXPECT_EQ(QFileInfo(QString::fromStdString(path)).lastModified(), written)
                << name << ", " << closer.how;
            // The EXPECT checks don't stop the test, so windows left by a failed round are removed
            // before they can upset the next one.
            for (ChildWindow* child : TheFrame()->Windows())
                child->DestroyWindow();
            Settle(0);
            prompts_.ClearRecords();
        }
    }
}

TEST_F(PageRoundTrip, OpeningAnOpenPageAgainOpensNoSecondWindow)
{
    const std::string path = WriteFile("two.htm", TestPage("two-maps-one-name.htm"));
    Open(path);
    ASSERT_EQ(MapWindowCount(), 2);
    // Only map windows are collected, in the frame's order, and the comparison depends on that
    // order. The second map named twice is told apart by its (2).
    std::vector<QString> titles;
    for (ChildWindow* child : TheFrame()->Windows())
        if (qobject_cast<MapChild*>(child) != nullptr)
            titles.push_back(child->Title());
    EXPECT_EQ(titles, (std::vector<QString>{QStringLiteral("twice - two.htm"),
                                            QStringLiteral("twice (2) - two.htm")}));
    Open(path);
    EXPECT_EQ(MapWindowCount(), 2) << "the page's windows come to the front instead";
    EXPECT_EQ(TextWindowCount(), 1);
}

TEST_F(PageRoundTrip, PageWithoutMapsSaysSoInTheStatusLine)
{
    const std::string path = WriteFile("plain.htm", "<p>no maps</p>\n");
    Open(path);
    EXPECT_TRUE(TheFrame()->Windows().isEmpty());
    EXPECT_TRUE(prompts_.Messages().empty()) << "no box";
    EXPECT_EQ(TheFrame()->Status()->PaneText(), QStringLiteral("No image maps found in plain.htm"));

    // The second page has a map, so its opening must also clear the message left by the first.
    Open(WriteFile("maps.htm", "<img src=\"a.gif\" usemap=\"#a\"><map name=\"a\"><area href=1></map>\n"));
    EXPECT_EQ(MapWindowCount(), 1);
    EXPECT_EQ(TheFrame()->Status()->PaneText().toStdString(), "") << "the word about the other page goes";
}

// A new map called nav is saved into a page that has a nav map of four areas, then the page's
// window is closed with auto-save on: the page's map goes only when the user says so.
TEST_F(PageRoundTrip, NewMapOfANameThePageHasAsksBeforeReplacingIt)
{
    const std::string page =
        "<img src=\"nav.gif\" usemap=\"#nav\">\n<map name=\"nav\">\n<area href=1><area href=2>\n"
        "<area href=3><area href=4>\n</map>\n";
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        appSettings.autoSaveHtml = 1;
        const std::string path = WriteFile("page.htm", page);
        StandInMapWindow* mapWindow = AddMapWindow("nav", "", 1);
        prompts_.AnswerFile(QString::fromStdString(path));
        // This answers the first message, from the save. The answer to the replace question is
        // queued only after that has settled, just before the close that raises it.
        prompts_.AnswerMessage(PromptAnswer::Ok);  // "Please paste ..."
        mapWindow->HandleCommand(CMD_SAVE_MAP_TO_FILE);
        Settle(0);
        TextWindow* window = TheTextWindow();
        ASSERT_NE(window, nullptr);
        prompts_.AnswerMessage(answer);
        window->SubWindow()->close();
        Settle(0);

        // Stops the test before Messages()[1] is read from a list that is too short.
        ASSERT_GE(prompts_.Messages().size(), 2u);
        EXPECT_EQ(prompts_.Messages()[1].text,
                  QStringLiteral("page.htm already has a map named nav. Replace it?"));
        EXPECT_EQ(prompts_.Messages()[1].buttons, PromptButtons::YesNo);
        const std::string saved = ReadFile(path);
        if (answer == PromptAnswer::No) {
            EXPECT_EQ(saved, page) << "the page's map is left alone";
            EXPECT_EQ(MapWindowCount(), 1) << "the new map's window stays open";
        } else {
            // The search is case-sensitive: lowercase href=2 occurs only in the page's old map,
            // while uppercase HREF comes from the newly written one. The img tag outside the map
            // must stay as it was.
            EXPECT_EQ(saved.find("href=2"), std::string::npos) << saved;
            EXPECT_NE(saved.find("HREF=\"a0.htm\""), std::string::npos) << saved;
            EXPECT_NE(saved.find("<img src=\"nav.gif\" usemap=\"#nav\">"), std::string::npos) << saved;
        }
        // After No the map window is still open, and would be counted in the Yes round if it
        // stayed.
        for (ChildWindow* child : TheFrame()->Windows())
            child->DestroyWindow();
        Settle(0);
        prompts_.ClearRecords();
    }
}

}  // namespace
