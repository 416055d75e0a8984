// The exchange of map text between map windows and the text window of their page.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTest>
#include <functional>

#include "HtmlEditFixture.h"
#include "htmledit/AtomicFileWriter.h"
#include "htmledit/MapExchange.h"
#include "htmledit/TextWindow.h"
#include "model/AppSettings.h"
#include "model/HtmlMapReader.h"
#include "model/HtmlMapWriter.h"
#include "workspace/Commands.h"

namespace {

// Calls the window's own handler and not the frame's, so the command reaches this window whichever
// one is active.
void Command(ChildWindow& window, int id)
{
    window.HandleCommand(id);
}

QString ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

const std::string& kPage = kNavAndLogoPage;

// The block of map as a text window holds it (plain line breaks), as a paste leaves it.
std::string BlockInText(ImageMap& map)
{
    std::string block;
    WriteMapBlock(map, block);
    std::string text;
    // The text window gives its lines back with "\n" alone, so a "\r" left in the block would make
    // a search for it fail.
    for (char c : block)
        if (c != '\r')
            text += c;
    return text;
}

// The AREA lines of map as the write-back puts them into its element: one tag a line, in order.
std::string AreaLines(const ImageMap& map)
{
    std::string lines;
    for (const MapArea& area : map.Areas()) {
        // An area for which no tag can be written gives no line at all, not an empty one.
        if (std::optional<std::string> tag = FormatAreaTag(area))
            lines += *tag + "\n";
    }
    return lines;
}

// The page has one area for nav and the map window has two. File finds the old element by the
// map's block name, puts the new AREA lines between its tags and leaves the logo map alone.
TEST_F(HtmlEditTest, FileReplacesTheMapsOldBlockAndMarksTheText)
{
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* window = OpenTextWindowOnFile(path);
    StandInMapWindow* nav = AddMapWindow("nav", path, 2);
    // Starts empty, so that text found there at the end can only have been left behind by the
    // exchange.
    QGuiApplication::clipboard()->clear();

    Command(*nav, CMD_SAVE_MAP_TO_FILE);
    // Looked at before Settle: bringing the window to the front belongs to the command itself,
    // while the paste is still queued.
    EXPECT_EQ(TheFrame()->ActiveChild(), window) << "the text window comes to the front";
    Settle();

    const std::string text = Text(*window);
    EXPECT_NE(text.find("<MAP NAME=\"nav\" >\n" + AreaLines(nav->Map()) + "</MAP>"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("old.htm"), std::string::npos) << "the old block is gone: " << text;
    EXPECT_NE(text.find("logo.htm"), std::string::npos) << "the other map stays: " << text;
    EXPECT_EQ(Count(text, "<IMG"), 2u) << "no IMG header while headerChanges is 0";
    // Two end tags in a row would mean that the selection stopped short of the old "</MAP>" and
    // the paste left it standing.
    EXPECT_EQ(text.find("</MAP>\n</MAP>"), std::string::npos) << text;
    EXPECT_TRUE(window->IsModified());
    EXPECT_EQ(window->Title(), QString::fromStdString(path + "*"));
    EXPECT_EQ(nav->LinkedTextWindow(), window);
    EXPECT_EQ(nav->Map().replaceBlock, 0);
    EXPECT_TRUE(ClipboardText().isEmpty()) << "every exchange empties the clipboard";
    EXPECT_EQ(ReadFile(path), kPage) << "only a save writes the page";
}

// What the text window holds as each step of "File" reaches it.
class ExchangeWatcher {
public:
    // Copies of the state and not references, because the text and the clipboard change again with
    // the next step.
    struct Step {
        ExchangeStep step;
        std::string clipboard;
        std::string selection;
        std::string text;
    };
    explicit ExchangeWatcher(TextWindow& window)
    {
        // The connection lasts as long as the window and the lambda keeps the watcher's address.
        // The watcher must therefore stay where it is, and no step may reach the window after the
        // watcher has gone.
        QObject::connect(&window, &TextWindow::ExchangeStepReached, &window,
                         [this, &window](ExchangeStep step) {
                             // Sender and receiver are the same object in one thread, so this runs
                             // inside the signal and sees the state before the exchange goes on.
                             steps.push_back({step, ClipboardText().toStdString(),
                                              window.Edit()->textCursor().selectedText().toStdString(),
                                              window.Edit()->toPlainText().toStdString()});
                         });
    }
    std::vector<Step> steps;
};

// Pins the order of the three steps. Copying too early would take the user's clipboard before the
// text window is in front, and pasting before the selection would add a second block beside the
// old one.
TEST_F(HtmlEditTest, FileLinksThenCopiesAndSelectsThenPastesInThatOrder)
{
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* window = OpenTextWindowOnFile(path);
    StandInMapWindow* nav = AddMapWindow("nav", path, 2);
    const std::string before = Text(*window);
    // A marker that shows at which step the exchange first writes to the clipboard: it must still
    // be there at Link and be replaced at Select.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    ExchangeWatcher watcher(*window);

    Command(*nav, CMD_SAVE_MAP_TO_FILE);
    ASSERT_EQ(watcher.steps.size(), 1u) << "only the link happens at once";
    Settle();

    // The first entry was recorded during the command, the other two while Settle ran the queue.
    // The size is asserted because the three references below index into the vector.
    ASSERT_EQ(watcher.steps.size(), 3u);
    const ExchangeWatcher::Step& link = watcher.steps[0];
    const ExchangeWatcher::Step& select = watcher.steps[1];
    const ExchangeWatcher::Step& paste = watcher.steps[2];
    EXPECT_EQ(link.step, ExchangeStep::Link);
    EXPECT_EQ(link.clipboard, "kept") << "nothing copied before the text window is in front";
    EXPECT_EQ(select.step, ExchangeStep::Select);
    EXPECT_EQ(select.clipboard, MapClipboardText(nav->Map(), false)) << "copied before the selection";
    EXPECT_EQ(select.text, before);
    EXPECT_EQ(paste.step, ExchangeStep::Paste);
    // QTextCursor::selectedText separates lines with U+2029.
    EXPECT_EQ(QString::fromStdString(paste.selection).replace(QChar(0x2029), QLatin1Char('\n')).toStdString(),
              "<MAP NAME=\"nav\" >\n<AREA SHAPE=RECT COORDS=\"1,1,9,9\" HREF=\"old.htm\" >\n</MAP>")
        << "the old block is selected when the paste comes";
    EXPECT_EQ(paste.text, before) << "and nothing is replaced before it";
    EXPECT_NE(Text(*window), before);
}

// Qt reads "[*]" in a window title as the place of its modified mark; a page in such a folder must
// still be found by its title, also with the "*" of unsaved changes after it.
TEST_F(HtmlEditTest, FileFindsTheModifiedTextWindowOfAPathHoldingQtsModifiedMark)
{
    // WriteFile creates the file but no folder, so the folder has to exist first.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("a[*]b")));
    const std::string path = WriteFile("a[*]b/page.htm", kPage);
    TextWindow* window = OpenTextWindowOnFile(path);
    // Typing makes the text modified, which puts the "*" after the path. The title then holds both
    // the "[*]" of the folder and the mark of unsaved changes.
    QTest::keyClicks(window->Edit(), QStringLiteral("ab"));
    ASSERT_EQ(window->Title(), QString::fromStdString(path + "*"));
    // nav is not linked to the window, so File has to find it by the page's path.
    StandInMapWindow* nav = AddMapWindow("nav", path, 2);

    Command(*nav, CMD_SAVE_MAP_TO_FILE);
    Settle();

    EXPECT_EQ(nav->LinkedTextWindow(), window);
    EXPECT_TRUE(SaveDialogs().empty()) << "asked for a file although the page is open";
    EXPECT_NE(Text(*window).find(AreaLines(nav->Map())), std::string::npos) << Text(*window);
    EXPECT_EQ(Text(*window).find("old.htm"), std::string::npos) << Text(*window);
}

// The map says it came from this page, but the page has no MAP element any more, so there is no
// block to select and the caret decides where the map goes.
TEST_F(HtmlEditTest, FileInsertsAtTheCaretWhenTheBlockWasDeleted)
{
    const std::string path = WriteFile("page.htm", "<HTML>\r\n</HTML>\r\n");
    TextWindow* window = OpenTextWindowOnFile(path);
    StandInMapWindow* nav = AddMapWindow("nav", path, 1);
    QTextCursor caret = window->Edit()->textCursor();
    // One line down puts the caret at the start of "</HTML>". It is already at the start of a
    // line, so no extra line end is wanted in the result.
    caret.movePosition(QTextCursor::Down);
    window->Edit()->setTextCursor(caret);

    Command(*nav, CMD_SAVE_MAP_TO_FILE);
    Settle();

    std::string block = BlockInText(nav->Map());
    block.pop_back();  // the clipboard text has no line end after "</MAP>"
    // Since the pasted text ends with "</MAP>" and no line end, "</HTML>" follows on the same
    // line.
    EXPECT_EQ(Text(*window), "<HTML>\n" + block + "</HTML>\n");
}

// A map the page holds no block for goes in at the caret in the page's own spelling: into an XHTML
// page as XHTML, whatever style is chosen for new pages, by File and by the closing exchange alike.
TEST_F(HtmlEditTest, MapPutInAtTheCaretOfAnXhtmlPageIsWrittenAsXhtml)
{
    // Classic is set on purpose against the page's own style: upper-case tags in the result would
    // show that the preference had won over the page.
    appSettings.htmlStyle = static_cast<int32_t>(HtmlStyle::Classic);
    appSettings.autoSaveHtml = 1;
    const std::string page =
        "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<body><br/></body>\r\n</html>\r\n";
    for (const bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "closing exchange" : "File");
        const std::string path = WriteFile(byClose ? "closed.htm" : "filed.htm", page);
        TextWindow* window = OpenTextWindowOnFile(path);
        StandInMapWindow* nav = AddMapWindow("nav", path, 2);
        // AddMapWindow leaves a map with a page marked as written; this turns it into one whose
        // changes the page does not have yet.
        nav->Map().changedSinceWritten = true;
        std::string text;
        if (byClose) {
            // With autoSaveHtml on, the closing way ends with the page saved, so its result is
            // read from the file. File changes only the text window, so there the text is read
            // instead.
            WriteMapsInOnClose(*window);
            Settle();
            text = ReadFile(path);
        } else {
            Command(*nav, CMD_SAVE_MAP_TO_FILE);
            Settle();
            text = Text(*window);
        }
        EXPECT_NE(text.find("<map name=\"nav\">"), std::string::npos) << text;
        EXPECT_EQ(text.find("<AREA"), std::string::npos) << text;
        EXPECT_NE(text.find("<area "), std::string::npos) << text;
        size_t closed = 0;
        // Steps over both characters of each "/>" before it searches on.
        for (size_t at = text.find("/>"); at != std::string::npos; at = text.find("/>", at + 2))
            ++closed;
        EXPECT_EQ(closed, 3u) << "the page's <br/> and the two areas: " << text;
        // 6 is the length of "<body>", so "<br/></body>" must still follow it directly. If both
        // were missing, npos + 6 would wrap round to 5 and the check would still fail.
        EXPECT_EQ(text.find("<br/></body>"), text.find("<body>") + 6)
            << "the page's own text stays: " << text;
        if (!byClose) {
            // The map window goes on from the tags as pasted, so that its next write changes them
            // in place.
            for (const MapArea& area : nav->Map().Areas())
                EXPECT_NE(text.find(std::string_view(area.source.tag)), std::string::npos)
                    << std::string_view(area.source.tag) << " in " << text;
        }
    }
}

// A new map filed into an XHTML page, open or not, waits on the clipboard in XHTML for the user's
// paste, whatever style is chosen for new pages.
TEST_F(HtmlEditTest, NewMapFiledIntoAnXhtmlPageWaitsOnTheClipboardAsXhtml)
{
    appSettings.htmlStyle = static_cast<int32_t>(HtmlStyle::Classic);
    // Here only the DOCTYPE speaks for XHTML; the page of the test before has only the xmlns
    // attribute. Either one must be enough.
    const std::string page =
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\">\r\n<html></html>\r\n";
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "page open in a text window" : "page on disk");
        // Two file names, because the windows of the first round are still open during the second
        // and must not be found for its page.
        const std::string chosen = WriteFile(open ? "open.htm" : "closed.htm", page);
        if (open)
            OpenTextWindowOnFile(chosen);
        StandInMapWindow* nav = AddMapWindow("nav", "", 1);
        prompts_.AnswerFile(QString::fromStdString(chosen));
        Command(*nav, CMD_SAVE_MAP_TO_FILE);
        // One pass is enough: the paste is left to the user, so there are no later steps to wait
        // for.
        Settle(0);
        // The style is passed explicitly, since the setting still says Classic.
        EXPECT_EQ(ClipboardText().toStdString(), MapClipboardText(nav->Map(), true, HtmlStyle::Xhtml));
    }
}

// A map put in at a caret inside a line starts a line of its own, whichever exchange puts it in;
// the text before the caret stays on its line and the text after it follows the map.
TEST_F(HtmlEditTest, MapInsertedAtACaretInsideALineStartsOnANewLine)
{
    // File takes the map through the clipboard in queued steps, while ClosingExchange is called on
    // the text window itself. Both rows must give the same text.
    const struct {
        const char* path;
        std::function<void(ChildWindow& map, TextWindow& text)> exchange;
    } cases[] = {
        {"file.htm", [](ChildWindow& map, TextWindow&) { Command(map, CMD_SAVE_MAP_TO_FILE); }},
        {"closing.htm", [](ChildWindow&, TextWindow& text) { ClosingExchange(text); }},
    };
    appSettings.autoSaveHtml = 1;
    for (const auto& c : cases) {
        const std::string path = WriteFile(c.path, "<HTML>\r\nzzyy\r\n</HTML>\r\n");
        TextWindow* window = OpenTextWindowOnFile(path);
        StandInMapWindow* nav = AddMapWindow("nav", path, 1);
        const std::string block = BlockInText(nav->Map());
        QTextCursor caret = window->Edit()->textCursor();
        caret.movePosition(QTextCursor::Down);
        // Down reaches the line "zzyy" and two steps to the right put the caret between "zz" and
        // "yy".
        caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
        window->Edit()->setTextCursor(caret);

        c.exchange(*nav, *window);
        Settle();

        // The clipboard text has no line end after "</MAP>", so "yy" follows it.
        const std::string want = "<HTML>\nzz\n" + block.substr(0, block.size() - 1) + "yy\n</HTML>\n";
        EXPECT_EQ(Text(*window), want) << c.path;
        // A single Undo must take out the map together with the line end put before it. Were they
        // two edits, "zz" and "yy" would still be on separate lines after it.
        window->Undo();
        EXPECT_EQ(Text(*window), "<HTML>\nzzyy\n</HTML>\n")
            << c.path << ": the line end and the map are one undo";
    }
}

// The user's own paste puts the clipboard text exactly where the caret is, map text or not.
TEST_F(HtmlEditTest, UsersPasteInsideALineAddsNoLineEnd)
{
    const std::string path = WriteFile("page.htm", "zzyy\r\n");
    TextWindow* window = OpenTextWindowOnFile(path);
    // The first text looks like a map, which an exchange would start on a new line; the second is
    // plain. Both must land between "zz" and "yy" unchanged.
    for (const QString& pasted : {QStringLiteral("<MAP NAME=\"x\" >"), QStringLiteral("words")}) {
        // Puts the text back to its start for each round, as the paste before has changed it.
        window->Edit()->setPlainText(QStringLiteral("zzyy"));
        QTextCursor caret = window->Edit()->textCursor();
        caret.setPosition(2);
        window->Edit()->setTextCursor(caret);
        QGuiApplication::clipboard()->setText(pasted);
        Command(*window, CMD_PASTE);
        EXPECT_EQ(Text(*window), "zz" + pasted.toStdString() + "yy");
    }
}

// A map without an HTML file makes File ask for one. The chosen file does not exist, so a whole
// page is built in a new text window at once, with no selection or paste to wait for.
TEST_F(HtmlEditTest, FileForANewMapAndANewFileBuildsAPage)
{
    StandInMapWindow* nav = AddMapWindow("nav", "", 1);
    const std::string chosen = PathOf("new.htm");
    prompts_.AnswerFile(QString::fromStdString(chosen));

    Command(*nav, CMD_SAVE_MAP_TO_FILE);
    Settle(0);

    ASSERT_EQ(SaveDialogs().size(), 1u);
    // An existing page is a valid choice, as the map is then added to it, so the dialog must not
    // ask about overwriting.
    EXPECT_FALSE(SaveDialogs().front().overwritePrompt);
    EXPECT_EQ(SaveDialogs().front().owner, nav);
    EXPECT_EQ(nav->Map().htmlFile, chosen);
    EXPECT_EQ(nav->Title(), QStringLiteral("nav - new.htm"));
    auto* window = dynamic_cast<TextWindow*>(nav->LinkedTextWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Path(), chosen);
    const std::string text = Text(*window);
    EXPECT_NE(text.find("<IMG SRC="), std::string::npos) << text;
    // Here the block is compared whole, with its last line end, because it is part of the built
    // page and did not come through the clipboard.
    EXPECT_NE(text.find(BlockInText(nav->Map())), std::string::npos) << text;
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(chosen))) << "written only when saved";
}

TEST_F(HtmlEditTest, FileAgainOnAMapNotReadFromItsPageReplacesItsBlock)
{
    // A map that did not come from its page (new, or its picture missing when it was opened) still
    // has its block there once "File" has put it in; the next "File" must replace that block, not
    // paste whatever the clipboard holds.
    StandInMapWindow* nav = AddMapWindow("nav", "", 1);
    prompts_.AnswerFile(QString::fromStdString(PathOf("new.htm")));
    Command(*nav, CMD_SAVE_MAP_TO_FILE);
    Settle(0);
    auto* window = dynamic_cast<TextWindow*>(nav->LinkedTextWindow());
    ASSERT_NE(window, nullptr);
    // Taken before Draw, because the block is formatted from the map as it is at the moment of the
    // call.
    const std::string oldBlock = BlockInText(nav->Map());

    nav->Draw("second.htm");
    // If File pasted without first copying the map, these words would appear in the page.
    QGuiApplication::clipboard()->setText(QStringLiteral("stray words the user copied"));

    Command(*nav, CMD_SAVE_MAP_TO_FILE);
    Settle();

    const std::string text = Text(*window);
    EXPECT_EQ(text.find("stray words"), std::string::npos) << text;
    EXPECT_NE(text.find(BlockInText(nav->Map())), std::string::npos) << "have:\n" << text;
    EXPECT_EQ(text.find(oldBlock), std::string::npos) << "the old block is replaced:\n" << text;
}

TEST_F(HtmlEditTest, FileAfterARenameReplacesTheBlockUnderItsOldName)
{
    // A page with a single map, so that a second "<MAP" in the result can only come from a block
    // that was added instead of replaced.
    const std::string path = WriteFile("page.htm",
                                       "<HTML>\r\n<BODY>\r\n"
                                       "<IMG SRC=\"big.gif\" USEMAP=\"#big\" BORDER=0>\r\n"
                                       "<MAP NAME=\"big\" >\r\n"
                                       "<AREA SHAPE=RECT COORDS=\"1,1,9,9\" HREF=\"old.htm\" >\r\n"
                                       "</MAP>\r\n"
                                       "</BODY>\r\n</HTML>\r\n");
    TextWindow* window = OpenTextWindowOnFile(path);
    // No areas are made here: the map gets its area from the page text below, together with what
    // the reader noted about where it stood.
    StandInMapWindow* mapWindow = AddMapWindow("big", path, 0);
    // The reference is used after Adopt as well, so the test relies on Adopt filling this same
    // record and not putting another object in its place.
    ImageMap& map = mapWindow->Map();
    OpenMapsFromHtmlText(PageTextOf(ReadFile(path)), path, [&](std::unique_ptr<ImageMap> read) {
        mapWindow->Document().Adopt(std::move(*read));
    });
    ASSERT_EQ(map.AreaCount(), 1);
    // Renamed only after reading: the map is now "plan", while the page still has its block under
    // "big". File has to look for the old name and write the new one.
    map.SetName("plan");

    Command(*mapWindow, CMD_SAVE_MAP_TO_FILE);
    Settle();
    std::string text = Text(*window);
    EXPECT_EQ(Count(text, "<MAP"), 1u) << "have two maps, want the big block replaced:\n" << text;
    EXPECT_NE(text.find("<MAP NAME=\"plan\" >\n" + AreaLines(map) + "</MAP>"), std::string::npos) << text;
    EXPECT_EQ(text.find("NAME=\"big\""), std::string::npos) << text;

    // The second round shows that the first File also made "plan" the name to look for. A search
    // still made for "big" would find nothing and add a second block.
    mapWindow->Draw("second.htm");
    Command(*mapWindow, CMD_SAVE_MAP_TO_FILE);
    Settle();
    text = Text(*window);
    EXPECT_EQ(Count(text, "<MAP"), 1u) << "the second File must find the plan block:\n" << text;
    EXPECT_NE(text.find("<MAP NAME=\"plan\" >\n" + AreaLines(map) + "</MAP>"), std::string::npos) << text;
}

// An existing page is loaded as it is and the map is not put in, since nothing tells where the
// user wants it. The map waits on the clipboard and a message asks for the paste.
TEST_F(HtmlEditTest, FileForANewMapAndAnExistingFileAsksForThePaste)
{
    const std::string chosen = WriteFile("existing.htm", "<HTML>\r\n</HTML>\r\n");
    StandInMapWindow* nav = AddMapWindow("nav", "", 1);
    prompts_.AnswerFile(QString::fromStdString(chosen));

    Command(*nav, CMD_SAVE_MAP_TO_FILE);
    Settle(0);

    auto* window = dynamic_cast<TextWindow*>(nav->LinkedTextWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(*window), "<HTML>\n</HTML>\n");
    EXPECT_EQ(nav->Map().newTextMode, NewTextMode::LoadAndAskToPaste);
    // The header goes along, because the page does not have the map's picture yet.
    EXPECT_EQ(ClipboardText().toStdString(), MapClipboardText(nav->Map(), true));
    EXPECT_TRUE(ClipboardText().startsWith(QStringLiteral("<!-- Image Map created by Zonewright -->")));
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_EQ(prompts_.Messages().front().text,
              QStringLiteral("Please paste (control-v) the map data into the window <existing.htm>"));
    EXPECT_EQ(prompts_.Messages().front().caption, QStringLiteral("New Map Save"));
}

// The map would keep the chosen path cut to what htmlFile holds, and its text window would then
// show and save another file: a path that long is refused as a failed save.
TEST_F(HtmlEditTest, FileForANewMapRefusesAPathLongerThanHtmlFileHolds)
{
    // The path goes past 260 characters in its folder names alone, so the refusal does not depend
    // on where the temporary folder is.
    const std::string chosen = WriteLongPathPage("<HTML>\r\n</HTML>\r\n");
    StandInMapWindow* nav = AddMapWindow("nav", "", 1);
    const QString title = nav->Title();
    // Clipboard, title, file and link are all compared with their state before the command, so the
    // path has to be refused before any of them is touched.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    prompts_.AnswerFile(QString::fromStdString(chosen));

    Command(*nav, CMD_SAVE_MAP_TO_FILE);
    Settle(0);

    EXPECT_EQ(TextWindowCount(), 0) << "have a text window on a cut path, want none";
    EXPECT_EQ(nav->Map().htmlFile, "");
    EXPECT_EQ(nav->LinkedTextWindow(), nullptr);
    EXPECT_EQ(nav->Title(), title);
    EXPECT_EQ(ClipboardText(), QStringLiteral("kept"));
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_EQ(prompts_.Messages().front().text.toStdString(),
              "Unable to save " + chosen + ":\nThe path is longer than 260 characters");
    EXPECT_EQ(prompts_.Messages().front().caption, QStringLiteral("Save Html File"));
    EXPECT_EQ(prompts_.Messages().front().icon, PromptIcon::Warning);
    EXPECT_EQ(ReadFile(chosen), "<HTML>\r\n</HTML>\r\n");
}

// The chosen page already has a text window, so that window is taken instead of opening a second
// one, and it is linked in both directions. The paste is still left to the user, as with any
// existing page.
TEST_F(HtmlEditTest, FileForANewMapWhoseFileIsAlreadyOpenLinksThatWindow)
{
    const std::string chosen = WriteFile("open.htm", "<HTML>\r\n</HTML>\r\n");
    TextWindow* window = OpenTextWindowOnFile(chosen);
    StandInMapWindow* nav = AddMapWindow("nav", "", 1);
    prompts_.AnswerFile(QString::fromStdString(chosen));

    Command(*nav, CMD_SAVE_MAP_TO_FILE);
    Settle(0);

    EXPECT_EQ(TextWindowCount(), 1);
    EXPECT_EQ(nav->LinkedTextWindow(), window);
    EXPECT_EQ(window->LinkedMap(), &nav->Map());
    EXPECT_EQ(nav->Title(), QStringLiteral("nav - open.htm"));
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_EQ(prompts_.Messages().front().owner, nav);
    EXPECT_TRUE(ClipboardText().contains(QStringLiteral("<MAP NAME=\"nav\" >")));
}

TEST_F(HtmlEditTest, SaveMapCommandsOnAMapWithoutAreasChangeNothing)
{
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* window = OpenTextWindowOnFile(path);
    StandInMapWindow* empty = AddMapWindow("nav", path, 0);
    // A value other than 0, so that a command which went ahead and reset it would be noticed.
    empty->Map().headerChanges = 2;
    for (int id : {CMD_SAVE_MAP_TO_CLIPBOARD, CMD_SAVE_MAP_TO_FILE}) {
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        // Clears the pane for each command, otherwise the second round could pass on the message
        // left by the first.
        TheFrame()->SetStatusText(QString());
        Command(*empty, id);
        Settle();
        EXPECT_EQ(ClipboardText(), QStringLiteral("kept")) << id;
        EXPECT_EQ(TheFrame()->Status()->PaneText(), QStringLiteral("No Selection Areas")) << id;
        EXPECT_EQ(empty->Map().headerChanges, 2) << id;
        EXPECT_EQ(empty->LinkedTextWindow(), nullptr) << id;
        EXPECT_FALSE(window->IsModified()) << id;
    }
}

TEST_F(HtmlEditTest, ClipBoardCopiesHeaderAndBlock)
{
    StandInMapWindow* nav = AddMapWindow("nav", "", 2);
    Command(*nav, CMD_SAVE_MAP_TO_CLIPBOARD);
    EXPECT_EQ(ClipboardText().toStdString(), MapClipboardText(nav->Map(), true));
}

// The "HTML style" preference decides what the clipboard and a new page get.
TEST_F(HtmlEditTest, ClipBoardAndNewPageFollowTheHtmlStyle)
{
    appSettings.htmlStyle = static_cast<int32_t>(HtmlStyle::Html5);
    StandInMapWindow* nav = AddMapWindow("nav", "", 2);
    Command(*nav, CMD_SAVE_MAP_TO_CLIPBOARD);
    // The third argument names the style the setting should have led to, so the check does not
    // lean on the setting itself.
    EXPECT_EQ(ClipboardText().toStdString(), MapClipboardText(nav->Map(), true, HtmlStyle::Html5));
    EXPECT_TRUE(ClipboardText().startsWith(QStringLiteral("<img src=")));

    // Changed between two commands on the same map: the style is read when a command runs and is
    // not kept from the first one.
    appSettings.htmlStyle = static_cast<int32_t>(HtmlStyle::Xhtml);
    prompts_.AnswerFile(QString::fromStdString(PathOf("new.htm")));
    Command(*nav, CMD_SAVE_MAP_TO_FILE);
    Settle(0);
    auto* window = dynamic_cast<TextWindow*>(nav->LinkedTextWindow());
    ASSERT_NE(window, nullptr);
    const std::string text = Text(*window);
    // rfind with position 0 can only match at the very start, so this checks that the page begins
    // with the DOCTYPE.
    EXPECT_EQ(text.rfind("<!DOCTYPE html>", 0), 0u) << text;
    EXPECT_NE(text.find("<map name=\"nav\">"), std::string::npos) << text;
    EXPECT_NE(text.find(" />"), std::string::npos) << text;
}

TEST_F(HtmlEditTest, CloseBoxWithTwoMapWindowsAndAutoSaveWritesBothMapsAndSavesOnce)
{
    appSettings.autoSaveHtml = 1;
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* window = OpenTextWindowOnFile(path);
    StandInMapWindow* nav = AddMapWindow("nav", path, 2);
    StandInMapWindow* logo = AddMapWindow("logo", path, 3);
    // Formatted before the close, because both map windows, and their maps with them, are gone by
    // the time the file is compared.
    const std::string navBlock = AreaLines(nav->Map());
    const std::string logoBlock = AreaLines(logo->Map());

    int saves = 0;
    // Counts each file made for saving but still writes to the real target, so that the content
    // can be checked afterwards.
    ScopedSaveFileMaker counting([&saves](const QString& target) {
        ++saves;
        return std::make_unique<QSaveFile>(target);
    });
    // The maps go into the text one after the other and the page is saved once at the end. A save
    // for each map would make the count 2.
    window->SubWindow()->close();
    Settle(0);

    EXPECT_EQ(saves, 1);
    EXPECT_EQ(MapWindowCount(), 0);
    EXPECT_EQ(TextWindowCount(), 0);
    EXPECT_TRUE(prompts_.Messages().empty()) << "saved, so nothing to ask";
    std::string saved;
    // The file has "\r\n" line ends and AreaLines has "\n", so the "\r" is dropped before the
    // search.
    for (char c : ReadFile(path))
        if (c != '\r')
            saved += c;
    EXPECT_NE(saved.find(navBlock), std::string::npos) << saved;
    EXPECT_NE(saved.find(logoBlock), std::string::npos) << saved;
    EXPECT_EQ(Count(saved, "<MAP NAME="), 2u) << saved;
}

// Every save goes to a folder that does not exist, so each one fails as a real one would.
ScopedSaveFileMaker FailingSaves(const QString& missingFolder)
{
    // The folder name is captured by value, since the function object is used long after the
    // argument's own lifetime. QSaveFile makes no folders, so opening the file fails.
    return ScopedSaveFileMaker([missingFolder](const QString&) {
        return std::make_unique<QSaveFile>(missingFolder + QStringLiteral("/page.htm"));
    });
}

TEST_F(HtmlEditTest, CloseWhoseAutoSaveFailsSaysSoAndCancelKeepsTheTextAndItsMapWindows)
{
    appSettings.autoSaveHtml = 1;
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* window = OpenTextWindowOnFile(path);
    StandInMapWindow* nav = AddMapWindow("nav", path, 2);
    const std::string navBlock = AreaLines(nav->Map());
    const ScopedSaveFileMaker failing = FailingSaves(dir_.path() + QStringLiteral("/missing"));
    // The answers are used in the order asked: Ok goes to the message about the failed save,
    // Cancel to the question about saving that follows it.
    prompts_.AnswerMessage(PromptAnswer::Ok);
    prompts_.AnswerMessage(PromptAnswer::Cancel);

    window->SubWindow()->close();
    Settle(0);

    ASSERT_EQ(prompts_.Messages().size(), 2u);
    EXPECT_TRUE(prompts_.Messages()[0].text.startsWith(
        QStringLiteral("Unable to save %1:\n").arg(QString::fromStdString(path))))
        << prompts_.Messages()[0].text.toStdString();
    EXPECT_EQ(prompts_.Messages()[0].caption, QStringLiteral("Save Html File"));
    EXPECT_EQ(prompts_.Messages()[1].text,
              QStringLiteral("Save changes to %1?").arg(QString::fromStdString(path)));
    EXPECT_EQ(TheFrame()->Windows(), (QList<ChildWindow*>{window, nav}))
        << "Cancel keeps every window of the page";
    // The failed save must leave the text modified. The map itself counts as written, because it
    // did reach the text, so only the page still has changes to lose.
    EXPECT_TRUE(window->IsModified());
    EXPECT_FALSE(nav->Map().changedSinceWritten) << "its map is in the text";
    EXPECT_NE(Text(*window).find(navBlock), std::string::npos) << "the map is in the text: " << Text(*window);
    EXPECT_EQ(ReadFile(path), kPage);
}

TEST_F(HtmlEditTest, ReloadWhoseSaveFailsSaysSoBeforeItAsks)
{
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* window = OpenTextWindowOnFile(path);
    AddMapWindow("nav", path, 1);
    AddMapWindow("logo", path, 1);
    // Gives the text a change that the save before the reload has to deal with, so the failure has
    // something to leave unsaved.
    QTest::keyClicks(window->Edit(), QStringLiteral("x"));
    const ScopedSaveFileMaker failing = FailingSaves(dir_.path() + QStringLiteral("/missing"));
    prompts_.AnswerMessage(PromptAnswer::Ok);
    // No means that only maps without a window are opened. Both maps of the page have one, so the
    // count stays at 2.
    prompts_.AnswerMessage(PromptAnswer::No);

    Command(*window, CMD_RELOAD_MAPS);
    Settle(0);

    ASSERT_EQ(prompts_.Messages().size(), 2u);
    EXPECT_TRUE(prompts_.Messages()[0].text.startsWith(QStringLiteral("Unable to save")))
        << prompts_.Messages()[0].text.toStdString();
    EXPECT_EQ(prompts_.Messages()[1].text, QStringLiteral("Do you wish to Reload ALL maps?"));
    EXPECT_TRUE(window->IsModified()) << "the text is still to be saved";
    EXPECT_EQ(MapWindowCount(), 2) << "the file read as it was";
}

TEST_F(HtmlEditTest, CloseAllWithAutoSaveWritesTheMapsInBeforeTheirWindowsGo)
{
    appSettings.autoSaveHtml = 1;
    const std::string path = WriteFile("page.htm", kPage);
    OpenTextWindowOnFile(path);
    // Opened after the text window, so they are on top of it.
    StandInMapWindow* nav = AddMapWindow("nav", path, 2);
    StandInMapWindow* logo = AddMapWindow("logo", path, 3);
    // Puts a map window in front. If the windows were simply closed from the top down, both maps
    // would be gone before the text window could take them in.
    frame_->Area()->setActiveSubWindow(logo->SubWindow());
    const std::string navBlock = AreaLines(nav->Map());
    const std::string logoBlock = AreaLines(logo->Map());

    frame_->Command(CMD_CLOSE_ALL);
    Settle(0);

    EXPECT_TRUE(TheFrame()->Windows().isEmpty());
    std::string saved;
    for (char c : ReadFile(path))
        if (c != '\r')
            saved += c;
    EXPECT_NE(saved.find(navBlock), std::string::npos) << saved;
    EXPECT_NE(saved.find(logoBlock), std::string::npos) << saved;
}

TEST_F(HtmlEditTest, CloseWithoutAutoSaveClosesTheMapWindowsUnwritten)
{
    appSettings.autoSaveHtml = 0;
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* window = OpenTextWindowOnFile(path);
    AddMapWindow("nav", path, 2);
    // It has the same map name but another page, so a match by name alone would close it as well.
    StandInMapWindow* other = AddMapWindow("nav", PathOf("other.htm"), 1);
    Command(*window, CMD_CLOSE);
    Settle(0);
    EXPECT_EQ(TheFrame()->Windows(), QList<ChildWindow*>{other}) << "only the map of another file stays";
    // Without autoSaveHtml the maps are not written in, and the untouched text gives no reason to
    // ask or to save.
    EXPECT_EQ(ReadFile(path), kPage);
}

// Without autoSaveHtml the closing exchange would close the page's map windows unwritten, so the
// question comes first: Cancel keeps every window, the map windows with their edits included.
TEST_F(HtmlEditTest, ClosingAModifiedTextWithoutAutoSaveAsksBeforeItsMapWindowsGo)
{
    appSettings.autoSaveHtml = 0;
    const struct {
        const char* what;
        PromptAnswer answer;
        bool staysOpen;
        bool saved;
    } answers[] = {
        {"Cancel", PromptAnswer::Cancel, true, false},
        {"No", PromptAnswer::No, false, false},
        {"Yes", PromptAnswer::Yes, false, true},
    };
    const struct {
        const char* how;
        std::function<void(TextWindow&)> close;
    } closers[] = {
        {"close box", [](TextWindow& w) { w.SubWindow()->close(); }},
        {"&Close", [](TextWindow& w) { Command(w, CMD_CLOSE); }},
    };
    for (const auto& closer : closers) {
        for (const auto& a : answers) {
            // Written anew in each round, because the Yes rounds save the typed "x" into the file.
            const std::string path = WriteFile("page.htm", kPage);
            TextWindow* window = OpenTextWindowOnFile(path);
            StandInMapWindow* nav = AddMapWindow("nav", path, 2);
            StandInMapWindow* logo = AddMapWindow("logo", path, 1);
            StandInMapWindow* other = AddMapWindow("nav", PathOf("other.htm"), 1);
            QTest::keyClicks(window->Edit(), QStringLiteral("x"));
            // The records pile up over the rounds; cleared here, a count of 1 speaks for this
            // round alone.
            prompts_.ClearRecords();
            prompts_.AnswerMessage(a.answer);

            closer.close(*window);
            Settle(0);

            ASSERT_EQ(prompts_.Messages().size(), 1u) << closer.how << ", " << a.what;
            EXPECT_EQ(prompts_.Messages().front().text,
                      QStringLiteral("Save changes to %1?").arg(QString::fromStdString(path)));
            const QList<ChildWindow*> kept =
                a.staysOpen ? QList<ChildWindow*>{window, nav, logo, other} : QList<ChildWindow*>{other};
            EXPECT_EQ(TheFrame()->Windows(), kept) << closer.how << ", " << a.what;
            // The "x" was typed at the very start of the text. kPage has "\r\n" line ends, so the
            // save also has to put back the "\r" that the text window does not show.
            EXPECT_EQ(ReadFile(path), a.saved ? "x" + kPage : kPage) << closer.how << ", " << a.what;
            // After Cancel all four windows are still open, and after the other answers one is.
            // They go before the next round opens the same path again.
            for (ChildWindow* child : TheFrame()->Windows())
                child->DestroyWindow();
            Settle(0);
        }
    }
}

TEST_F(HtmlEditTest, ReloadAnsweredNoOpensNothingWhenEveryMapHasItsWindow)
{
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* window = OpenTextWindowOnFile(path);
    AddMapWindow("nav", path, 1);
    // The title carries the mark of a changed map. The window must still be recognised as the one
    // for logo, or a second would open and the count below would be 3.
    AddMapWindow("logo", path, 1)->SetTitle(QStringLiteral("logo - page.htm*"));
    prompts_.AnswerMessage(PromptAnswer::No);

    Command(*window, CMD_RELOAD_MAPS);
    Settle(0);

    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_EQ(prompts_.Messages().front().text, QStringLiteral("Do you wish to Reload ALL maps?"));
    EXPECT_EQ(prompts_.Messages().front().caption, QStringLiteral("Map Reload"));
    EXPECT_EQ(prompts_.Messages().front().buttons, PromptButtons::YesNo);
    EXPECT_EQ(prompts_.Messages().front().icon, PromptIcon::Question);
    EXPECT_EQ(MapWindowCount(), 2);
    EXPECT_EQ(ReadFile(path), kPage) << "the text was saved as it stands";
}

TEST_F(HtmlEditTest, ReloadAnsweredYesReplacesEveryMapWindowOfTheFile)
{
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* window = OpenTextWindowOnFile(path);
    StandInMapWindow* nav = AddMapWindow("nav", path, 1);
    // Links nav to the text by hand, so that the last check can show the link is dropped when the
    // reload closes nav's window.
    window->LinkMapWindow(nav);
    prompts_.AnswerMessage(PromptAnswer::Yes);

    Command(*window, CMD_RELOAD_MAPS);
    Settle(0);

    const QList<ChildWindow*> children = TheFrame()->Windows();
    // nav has been closed by now, so its pointer is only compared and must not be dereferenced.
    EXPECT_FALSE(children.contains(nav));
    // Only nav had a window before; the reload opens one for logo too, so one window grows to two.
    EXPECT_EQ(MapWindowCount(), 2) << "one new window per map of the page";
    EXPECT_EQ(window->LinkedMap(), nullptr);
}

// Yes to reload every map throws a map window's work away only when the user agrees for that map:
// a map changed since it was last written is asked about over its window; kept, it stays open
// (and is not opened a second time), unchanged maps are reloaded without a question.
TEST_F(HtmlEditTest, ReloadAnsweredYesAsksBeforeDroppingAChangedMap)
{
    struct Case {
        const char* what;
        PromptAnswer drop;
        bool navStays;
    };
    // Both rounds agree to the reload of all maps and differ only in the answer for nav, the one
    // changed map.
    for (const Case& c : {Case{"dropped", PromptAnswer::Yes, false}, Case{"kept", PromptAnswer::No, true}}) {
        const std::string path = WriteFile("page.htm", kPage);
        TextWindow* window = OpenTextWindowOnFile(path);
        StandInMapWindow* nav = AddMapWindow("nav", path, 1);
        nav->Map().changedSinceWritten = true;
        StandInMapWindow* logo = AddMapWindow("logo", path, 1);
        prompts_.AnswerMessage(PromptAnswer::Yes);
        prompts_.AnswerMessage(c.drop);

        Command(*window, CMD_RELOAD_MAPS);
        Settle(0);

        ASSERT_GE(prompts_.Messages().size(), 2u) << c.what;  // then the stand-ins' missing pictures
        EXPECT_EQ(prompts_.Messages()[1].text,
                  QStringLiteral("The changes to map nav are not in the page yet and are lost when it is "
                                 "reloaded. Reload it all the same?"))
            << c.what;
        EXPECT_EQ(prompts_.Messages()[1].buttons, PromptButtons::YesNo) << c.what;
        const QList<ChildWindow*> children = TheFrame()->Windows();
        EXPECT_EQ(children.contains(nav), c.navStays) << c.what;
        EXPECT_FALSE(children.contains(logo)) << c.what << ": an unchanged map is reloaded";
        // Two in both rounds: nav dropped gives two new windows, nav kept gives the old one and a
        // new one for logo.
        EXPECT_EQ(MapWindowCount(), 2) << c.what << ": each map of the page once";
        for (ChildWindow* child : TheFrame()->Windows())
            child->DestroyWindow();
        Settle(0);
        // The checks index the messages from the start, so those of this round must be gone before
        // the next one begins.
        prompts_.ClearRecords();
    }
}

// The map windows Re-Load opens look for the text window of their page by its title; the save
// before the reload must take the "*" off, or they would open a second window on the same file.
TEST_F(HtmlEditTest, ReloadOfAModifiedTextKeepsOneTextWindowForThePage)
{
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* window = OpenTextWindowOnFile(path);
    // The typed text puts the "*" into the title, which is the state the reload has to cope with.
    QTest::keyClicks(window->Edit(), QStringLiteral("ab"));
    ASSERT_EQ(window->Title(), QString::fromStdString(path + "*"));
    prompts_.AnswerMessage(PromptAnswer::Yes);

    Command(*window, CMD_RELOAD_MAPS);
    Settle(0);

    EXPECT_EQ(window->Title(), QString::fromStdString(path)) << "saved, so no \"*\"";
    EXPECT_EQ(MapWindowCount(), 2);
    // A map window that looked for the page while the title still had its "*" would miss it and
    // open a second text window.
    EXPECT_EQ(TextWindowCount(), 1) << "have a second text window on the page";
}

// Map Properties moved the map to another page that is open: its next "File" goes into that
// page's text window, which the map window is linked to from then on, and the first page is left
// as it was.
TEST_F(HtmlEditTest, FileAfterTheHtmlFileChangedGoesIntoTheOtherPagesTextWindow)
{
    const std::string first = WriteFile("first.htm", kPage);
    const std::string second = WriteFile("second.htm", kPage);
    TextWindow* firstText = OpenTextWindowOnFile(first);
    TextWindow* secondText = OpenTextWindowOnFile(second);
    StandInMapWindow* nav = AddMapWindow("nav", first, 2);
    Command(*nav, CMD_SAVE_MAP_TO_FILE);
    Settle();
    // Makes sure that the map really is linked to the first page before it moves; otherwise the
    // new link below would prove nothing.
    ASSERT_EQ(nav->LinkedTextWindow(), firstText);
    // The first File modified this text. The flag is cleared and the text kept, so that a second
    // write into the wrong page would show in both.
    firstText->SetModified(false);
    const std::string firstAfterFile = Text(*firstText);

    MapHeader header = nav->Map().Header();
    header.htmlFile = second;
    // The header is a copy, so the new page takes effect only when it is handed back to the
    // document.
    nav->Document().SetHeader(header);
    nav->Draw("moved.htm");
    Command(*nav, CMD_SAVE_MAP_TO_FILE);
    Settle();

    EXPECT_EQ(nav->LinkedTextWindow(), secondText);
    EXPECT_EQ(secondText->LinkedMap(), &nav->Map());
    EXPECT_NE(Text(*secondText).find("moved.htm"), std::string::npos) << Text(*secondText);
    // The link from the first File still points here, so the second File has to go by the map's
    // page and not by the link it has.
    EXPECT_EQ(Text(*firstText), firstAfterFile) << "the page the map left is not touched";
    EXPECT_FALSE(firstText->IsModified());
    EXPECT_EQ(TheFrame()->MapWindowsOfPage(second), QList<MapChild*>{nav});
    EXPECT_TRUE(TheFrame()->MapWindowsOfPage(first).isEmpty());
}

TEST_F(HtmlEditTest, MapClosedLinksAnotherMapWindowOfTheFile)
{
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* window = OpenTextWindowOnFile(path);
    StandInMapWindow* nav = AddMapWindow("nav", path, 1);
    StandInMapWindow* logo = AddMapWindow("logo", path, 1);
    // AddMapWindow makes no links, so both directions are set by hand.
    nav->LinkTextWindow(window);
    window->LinkMapWindow(nav);

    // The link is dropped during the call and the next map window of the page is taken up only
    // from the event loop. Between the two the text window has no map, and must not keep a pointer
    // to the one that is going.
    nav->DestroyWindow();
    EXPECT_EQ(window->LinkedMap(), nullptr) << "a map whose window went is not followed";
    Settle(0);
    EXPECT_EQ(window->LinkedMap(), &logo->Map());
    EXPECT_EQ(logo->LinkedTextWindow(), nullptr) << "the newly linked map's own link is left alone";
}

TEST_F(HtmlEditTest, ClosingTheTextWindowUnlinksTheMapsOfItsFile)
{
    appSettings.autoSaveHtml = 0;
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* window = OpenTextWindowOnFile(path);
    // Its map names another page, so a search by file would not find it. The link itself has to be
    // what gets it released.
    StandInMapWindow* nav = AddMapWindow("nav", PathOf("elsewhere.htm"), 1);
    nav->LinkTextWindow(window);  // linked before a Save As moved the text to another file
    window->DestroyWindow();
    // Checked before Settle: the pointer must be cleared while the text window is being destroyed,
    // not at some later pass when the window is already deleted.
    EXPECT_EQ(nav->LinkedTextWindow(), nullptr);
    Settle(0);
}

TEST_F(HtmlEditTest, MapPropertiesEditsTheLinkedMapOnly)
{
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* window = OpenTextWindowOnFile(path);
    // The command goes to the text window, which has no properties of its own to show and hands it
    // to the map it is linked to.
    Command(*window, CMD_MAP_PROPERTIES);
    EXPECT_TRUE(prompts_.Dialogs().empty()) << "no map linked, nothing to edit";

    StandInMapWindow* nav = AddMapWindow("nav", path, 1);
    // Being a map of the same page is not enough; only this link decides which map the command
    // edits.
    window->LinkMapWindow(nav);
    Command(*window, CMD_MAP_PROPERTIES);
    ASSERT_EQ(prompts_.Dialogs().size(), 1u);
    EXPECT_EQ(prompts_.Dialogs().front().className, QStringLiteral("MapPropertiesDialog"));
}

}  // namespace
