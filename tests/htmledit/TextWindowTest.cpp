// The HTML text window on its own: loading, saving, the title's "*", its commands and its close.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <functional>

#include "HtmlEditFixture.h"
#include "htmledit/AtomicFileWriter.h"
#include "htmledit/MapExchange.h"
#include "htmledit/TextWindow.h"
#include "model/AppSettings.h"
#include "workspace/Commands.h"

namespace {

// Hands the command straight to the window, without going through the frame's own command routing.
void Command(ChildWindow& window, int id)
{
    window.HandleCommand(id);
}

// Sends a separate key press and release for each character, so the window's edit filter sees
// every one. Tests that expect a star in the title rely on this, as it takes two keys to appear.
void Type(TextWindow& window, const QString& keys)
{
    QTest::keyClicks(window.Edit(), keys);
}

// A save target whose open is refused, as a folder the user may not write to refuses it.
class RefusingSaveFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;
    // Returns before QSaveFile's own open has run, so no temporary file is created. The error
    // string set here is the reason that the failed Save As test looks for in the message.
    bool open(OpenMode) override
    {
        setErrorString(QStringLiteral("Permission denied"));
        return false;
    }
};

// A save target on a disk with room for only a few bytes: later writes fail as ENOSPC makes them.
class FullDiskSaveFile : public QSaveFile {
public:
    // The room is a total for the life of the object, used up across all writes, not a limit for
    // each write.
    FullDiskSaveFile(const QString& path, qint64 room) : QSaveFile(path), room_(room) {}

protected:
    // Passes on what still fits and reports that shorter count. With room for 2 and 8 bytes to
    // write, the first call writes 2 and returns 2; the next finds no room left and returns -1.
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 fits = std::min(length, room_);
        if (fits <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        room_ -= fits;
        return QSaveFile::writeData(data, fits);
    }

private:
    qint64 room_;
};

// One row of the save test: the bytes on disk before, the bytes expected after, and the text put
// in between. The file contents are std::string so that CR and single-byte characters are compared
// exactly.
struct SaveCase {
    const char* what;
    std::string fileBytes;
    std::string savedBytes;
    QString inserted = QString();  // put in at the start of the text before the save
};

// Each row writes the page, opens it, inserts its text, saves and compares the file byte for byte.
// All rows use the same file name, so each window has to be gone before the next row starts.
TEST_F(HtmlEditTest, SaveKeepsEveryLinesOwnLineEndAndTheEncoding)
{
    const std::string longLine(3000, 'x');
    // In the row with character references, U+0436, U+0443 and U+043A have no place in
    // Windows-1252 and become &#1078;, &#1091; and &#1082;. The euro sign does have one, so it is
    // written as the single byte 0x80.
    const SaveCase cases[] = {
        {"three LF lines, the last without a line end, come back unchanged", "a\nb\nc", "a\nb\nc"},
        {"three CR LF lines come back unchanged", "a\r\nb\r\nc\r\n", "a\r\nb\r\nc\r\n"},
        {"mixed line ends each stay as they were", "a\r\nb\nc\rd\r\n", "a\r\nb\nc\rd\r\n"},
        {"a new line of an LF page ends in LF", "a\nb\n", "new\na\nb\n", QStringLiteral("new\n")},
        {"a new line of a CR LF page ends in CR LF", "a\r\nb\r\n", "new\r\na\r\nb\r\n",
         QStringLiteral("new\n")},
        {"an empty line at the end stays one line", "a\n\n", "a\n\n"},
        {"a long line is neither cut nor broken", longLine + "\n", longLine + "\n"},
        {"Windows-1252 is written back in Windows-1252", "caf\xe9\n", "caf\xe9\n"},
        {"UTF-8 is written back in UTF-8", "caf\xc3\xa9\r\n", "caf\xc3\xa9\r\n"},
        {"Windows-1252 stays so, what it cannot hold written as character references",
         "caf\xe9 \x93q\x94\r\n", "&#1078;&#1091;&#1082; \x80 caf\xe9 \x93q\x94\r\n",
         QString::fromUtf8("\xd0\xb6\xd1\x83\xd0\xba \xe2\x82\xac ")},
        {"an empty file stays empty", "", ""},
        {"a lone CR ends a line, as an old Mac line end does, and stays", "a\rb\r", "a\rb\r"},
    };
    for (const SaveCase& c : cases) {
        const std::string path = WriteFile("page.htm", c.fileBytes);
        TextWindow* window = OpenTextWindowOnFile(path);
        ASSERT_NE(window, nullptr);
        // textCursor() returns a copy, but inserting through it still changes the document. The
        // copy stands at the start after a load, so the text lands before the first line; rows
        // without an insertion put in an empty string.
        window->Edit()->textCursor().insertText(c.inserted);
        // Rows that insert nothing would otherwise be unmodified already, and the check after the
        // save that the flag is cleared would prove nothing for them.
        window->SetModified(true);
        Command(*window, CMD_SAVE_TEXT_FILE);
        EXPECT_EQ(ReadFile(path), c.savedBytes) << c.what;
        EXPECT_FALSE(window->IsModified()) << c.what;
        // Destroying the window and running the events clears the way for the next row, which
        // opens a new window on the same path.
        window->DestroyWindow();
        Settle(0);
    }
}

// Follows the title through load, first key, second key, refresh and save. The star depends on
// what the filter finds before a key takes effect, so it comes one edit later than the modified
// flag.
TEST_F(HtmlEditTest, TitleGetsItsStarFromTheSecondEditAndLosesItWithASave)
{
    const std::string path = WriteFile("page.htm", "<HTML>\n</HTML>\n");
    TextWindow* window = OpenTextWindowOnFile(path);
    const QString plain = QString::fromStdString(path);
    EXPECT_EQ(window->Title(), plain);
    EXPECT_FALSE(window->IsModified());

    // The filter looks before the control acts: the first key finds the text unmodified.
    Type(*window, QStringLiteral("a"));
    EXPECT_EQ(window->Title(), plain) << "after the first key";
    Type(*window, QStringLiteral("b"));
    EXPECT_EQ(window->Title(), plain + QLatin1Char('*')) << "after the second key";
    // A refresh works the title out anew, so this makes sure that it does not drop the star while
    // the text is still unsaved.
    window->RefreshTitle();
    EXPECT_EQ(window->Title(), plain + QLatin1Char('*')) << "a marked title stays while modified";

    Command(*window, CMD_SAVE_TEXT_FILE);
    EXPECT_EQ(window->Title(), plain) << "after the save";
    EXPECT_EQ(ReadFile(path), "ab<HTML>\n</HTML>\n") << "an LF page stays LF";
}

// The refusal has to come before anything is written: the long-path file keeps its own content,
// and the window keeps its path and its modified flag.
TEST_F(HtmlEditTest, SaveAsRefusesAPathLongerThanHtmlFileHolds)
{
    const std::string path = WriteFile("page.htm", "old\n");
    const std::string tooLong = WriteLongPathPage("other\r\n");
    TextWindow* window = OpenTextWindowOnFile(path);
    Type(*window, QStringLiteral("new "));
    prompts_.AnswerFile(QString::fromStdString(tooLong));
    Command(*window, CMD_SAVE_TEXT_AS);
    EXPECT_EQ(window->Path(), path);
    EXPECT_EQ(ReadFile(tooLong), "other\r\n");
    EXPECT_TRUE(window->IsModified());
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_EQ(prompts_.Messages().front().caption, QStringLiteral("Save Html File"));
    EXPECT_TRUE(prompts_.Messages().front().text.startsWith(QStringLiteral("Unable to save ")));
    // Closing a modified window can raise a question, so the flag is cleared before the fixture
    // takes the window down.
    window->SetModified(false);
}

// Opening from within the window does not replace the text. The second file goes in at the caret,
// and the window then belongs to that file, so a later save would go there.
TEST_F(HtmlEditTest, OpenTextFileInsertsTheSecondFileAtTheCaretAndTakesItsPath)
{
    const std::string first = WriteFile("first.htm", "one\ntwo\n");
    const std::string second = WriteFile("second.htm", "new\n");
    TextWindow* window = OpenTextWindowOnFile(first);
    QTextCursor cursor = window->Edit()->textCursor();
    // Down moves from the start of "one" to the start of "two", which is why "new" ends up between
    // them.
    cursor.movePosition(QTextCursor::Down);
    // The cursor moved above is only a copy; without this call the control's own caret would still
    // be at the start.
    window->Edit()->setTextCursor(cursor);

    prompts_.AnswerFile(QString::fromStdString(second));
    Command(*window, CMD_OPEN_TEXT_FILE);

    EXPECT_EQ(Text(*window), "one\nnew\ntwo\n");
    EXPECT_EQ(window->Path(), second);
    EXPECT_EQ(window->Title(), QString::fromStdString(second));
    EXPECT_EQ(window->Edit()->textCursor().position(), 0) << "caret back at the start";

    // A file that cannot be read changes nothing.
    prompts_.AnswerFile(QString::fromStdString(PathOf("missing.htm")));
    // The file was never written, so the read fails after the dialog has been answered. Text and
    // path must both stay as the previous open left them.
    Command(*window, CMD_OPEN_TEXT_FILE);
    EXPECT_EQ(Text(*window), "one\nnew\ntwo\n");
    EXPECT_EQ(window->Path(), second);
}

// Runs the same save twice on a window without a path. The first time no answer is waiting, which
// counts as a cancelled dialog; the second time a file is chosen and the save completes.
TEST_F(HtmlEditTest, SaveWithoutAPathAsksForOneAndCancellingSavesNothing)
{
    TextWindow* window = OpenTextWindow(nullptr);
    ASSERT_NE(window, nullptr);
    Type(*window, QStringLiteral("text"));

    Command(*window, CMD_SAVE_TEXT_FILE);
    ASSERT_EQ(SaveDialogs().size(), 1u);
    const FileDialogRequest asked = SaveDialogs().front();
    EXPECT_EQ(asked.title, QStringLiteral("Save Html File"));
    ASSERT_EQ(asked.filters.size(), 1);
    EXPECT_EQ(asked.filters.front().name, QStringLiteral("HTML files (*.htm *.html)"));
    EXPECT_EQ(asked.filters.front().patterns, QStringLiteral("*.htm;*.html"));
    EXPECT_EQ(asked.defaultExtension, QStringLiteral("htm"));
    EXPECT_TRUE(asked.initialPath.isEmpty());
    EXPECT_TRUE(asked.overwritePrompt);
    EXPECT_EQ(window->Path(), "");
    EXPECT_TRUE(window->IsModified());
    // Looks at the whole folder, so a file created under some other name would be noticed too.
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());

    // Chosen this time: the text goes to the chosen file, which becomes the path.
    const std::string chosen = PathOf("chosen.htm");
    prompts_.AnswerFile(QString::fromStdString(chosen));
    Command(*window, CMD_SAVE_TEXT_FILE);
    EXPECT_EQ(window->Path(), chosen);
    // Text that came from no file is saved with CR LF, and its last line gets a line end although
    // none was typed. A loaded page keeps its last line as it was instead.
    EXPECT_EQ(ReadFile(chosen), "text\r\n");
    EXPECT_EQ(window->Title(), QString::fromStdString(chosen));
}

TEST_F(HtmlEditTest, SaveMapCommandsDoNothingInATextWindow)
{
    const std::string path = WriteFile("page.htm", "<HTML>\n");
    TextWindow* window = OpenTextWindowOnFile(path);
    // The word on the clipboard is a marker: if either command copied anything, the marker would
    // be replaced.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    for (int id : {CMD_SAVE_MAP_TO_CLIPBOARD, CMD_SAVE_MAP_TO_FILE}) {
        Command(*window, id);
        Settle(0);
        EXPECT_EQ(Text(*window), "<HTML>\n") << id;
        EXPECT_FALSE(window->IsModified()) << id;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept")) << id;
    }
    EXPECT_TRUE(SaveDialogs().empty());
    EXPECT_TRUE(prompts_.Messages().empty());
}

// Builds the window directly and leaves it out of the MDI area at first, so that the title it
// starts with can be seen before an activation refreshes it.
TEST_F(HtmlEditTest, NewPageModeStaysTitledHtmlEditUntilTheNextRefresh)
{
    StandInMapWindow* mapWindow = AddMapWindow("nav", "", 2);
    ImageMap& map = mapWindow->Map();
    map.SetHtmlFile(PathOf("new.htm"));
    map.newTextMode = NewTextMode::BuildNewPage;
    auto window = std::make_unique<TextWindow>(*frame_, &map);
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->Title(), QStringLiteral("HTML Edit"));
    EXPECT_TRUE(window->IsModified()) << "a new page starts modified";
    EXPECT_EQ(mapWindow->LinkedTextWindow(), window.get()) << "the two windows are linked both ways";
    EXPECT_EQ(window->LinkedMapWindow(), mapWindow);
    EXPECT_EQ(map.headerChanges, 1);
    const std::string text = Text(*window);
    // rfind with position 0 can only match at the very start, so a result of 0 means that the text
    // begins with this page header.
    EXPECT_EQ(
        text.rfind("<HTML>\n<TITLE>\nNew Map\n</TITLE>\n<BODY>\n<!-- Image Map created by Zonewright -->\n",
                   0),
        0u)
        << text;
    EXPECT_NE(text.find("<MAP NAME=\"nav\" >\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("</MAP>\n\n</BODY>\n</HTML>\n")) << text;

    // Coming to the front in the MDI area refreshes the title.
    TextWindow* shown = window.release();
    frame_->Area()->addSubWindow(shown)->show();
    frame_->Area()->setActiveSubWindow(shown->SubWindow());
    // The refresh replaces "HTML Edit" with the map's page path, and the star follows because a
    // new page starts out modified.
    EXPECT_EQ(shown->Title(), QString::fromStdString(map.htmlFile + "*"));
}

// The page is loaded as it stands and the map text is left for the user to paste. The window
// counts as modified and carries its star before any edit, unlike a page opened in the ordinary
// way.
TEST_F(HtmlEditTest, LoadAndPasteModeAsksForThePasteNamingTheFile)
{
    const std::string path = WriteFile("existing.htm", "<HTML>\n</HTML>\n");
    StandInMapWindow* mapWindow = AddMapWindow("nav", path, 1);
    mapWindow->Map().newTextMode = NewTextMode::LoadAndAskToPaste;
    TextWindow* window = OpenTextWindow(&mapWindow->Map());
    Settle(0);

    EXPECT_EQ(window->Title(), QString::fromStdString(path + "*")) << "waiting for the paste";
    EXPECT_EQ(Text(*window), "<HTML>\n</HTML>\n");
    EXPECT_TRUE(window->IsModified());
    // The title holds the full path, while the message names only the file, without its folder.
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_EQ(prompts_.Messages().front().text,
              QStringLiteral("Please paste (control-v) the map data into the window <existing.htm>"));
    EXPECT_EQ(prompts_.Messages().front().caption, QStringLiteral("New Map Save"));
    EXPECT_EQ(prompts_.Messages().front().buttons, PromptButtons::Ok);
}

// A Save As that cannot write its file changes nothing but the message: the window keeps its
// page (title, path, the map windows of the page, the target of the next Save).
TEST_F(HtmlEditTest, FailedSaveAsIsReportedAndKeepsTheWindowOnItsPage)
{
    QDir(dir_.path()).mkdir(QStringLiteral("locked"));
    const QString lockedDir = dir_.path() + QStringLiteral("/locked");
    // Read and execute rights let the folder be entered and listed, but no file can be created in
    // it.
    QFile::setPermissions(lockedDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root writes into a read-only folder all the same; the refusal is then played by the writer.
    const bool lockedForUs = !QFileInfo(lockedDir).isWritable();
    // An empty SaveFileMaker means that the real writer runs and the failure comes from the folder
    // itself. Otherwise the row's maker supplies a QSaveFile that fails.
    const struct {
        const char* what;
        QString target;
        SaveFileMaker writer;  // none: the ordinary one
        const char* reason;    // none where the fake's own failure has no text of its own
    } failures[] = {
        {"a folder the user may not write to", lockedDir + QStringLiteral("/page.htm"),
         lockedForUs ? SaveFileMaker() : [](const QString& p) -> std::unique_ptr<QSaveFile> {
             return std::make_unique<RefusingSaveFile>(p);
         },
         "Permission denied"},
        {"a disk that fills up once the file is open", QString::fromStdString(PathOf("full.htm")),
         [](const QString& p) -> std::unique_ptr<QSaveFile> {
             // The text to save is "new old\n", 8 bytes, so a room of 2 lets the open succeed and
             // the writing fail.
             return std::make_unique<FullDiskSaveFile>(p, 2);
         },
         nullptr},
    };
    for (const auto& failure : failures) {
        const std::string path = WriteFile("page.htm", "old\n");
        StandInMapWindow* nav = AddMapWindow("nav", path, 1);
        TextWindow* window = OpenTextWindowOnFile(path);
        Type(*window, QStringLiteral("new "));
        // Clears what earlier rows recorded, so that the count of one message below belongs to
        // this row alone.
        prompts_.ClearRecords();
        prompts_.AnswerFile(failure.target);
        {
            // The replacement writer lasts only as long as this block. It has to be gone before
            // the second save further down, which must really reach the disk.
            std::unique_ptr<ScopedSaveFileMaker> writer;
            if (failure.writer)
                writer = std::make_unique<ScopedSaveFileMaker>(failure.writer);
            Command(*window, CMD_SAVE_TEXT_AS);
        }

        // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed
        // save must not leave even a partial target.
        EXPECT_FALSE(QFileInfo::exists(failure.target)) << failure.what;
        ASSERT_EQ(prompts_.Messages().size(), 1u) << failure.what;
        // This refers into the list of recorded messages, so it is used up before the next
        // command, which might add to that list.
        const ScriptedPrompts::AskedMessage& shown = prompts_.Messages().front();
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Unable to save %1:").arg(failure.target)))
            << failure.what << ": have " << shown.text.toStdString();
        if (failure.reason != nullptr) {
            EXPECT_TRUE(shown.text.contains(QString::fromLatin1(failure.reason)))
                << failure.what << ": have " << shown.text.toStdString();
        }
        EXPECT_EQ(shown.owner, window) << failure.what;

        EXPECT_TRUE(window->IsModified()) << failure.what;
        EXPECT_EQ(window->Path(), path) << failure.what;
        // The four keys of "new " are more than the two a star needs, and the failed save must not
        // take it away again.
        EXPECT_EQ(window->Title(), QString::fromStdString(path) + QLatin1Char('*')) << failure.what;
        EXPECT_EQ(frame_->TextWindowOfPage(path), window)
            << failure.what << ": the page's map windows find it";
        // The path is what ties map windows to a page. Had the window taken over the failed
        // target, nav would no longer be found.
        EXPECT_EQ(frame_->MapWindowsOfPage(window->Path()), QList<MapChild*>{nav}) << failure.what;

        // The next Save still goes to the page.
        Command(*window, CMD_SAVE_TEXT_FILE);
        // Shows that the path really was kept: the edit lands in page.htm, and the failed target
        // still does not exist.
        EXPECT_EQ(ReadFile(path), "new old\n") << failure.what;
        EXPECT_FALSE(QFileInfo::exists(failure.target)) << failure.what;
        window->DestroyWindow();
        Settle(0);
    }
    // Gives the owner the write right back, so that the folder is an ordinary one again when the
    // test is over.
    QFile::setPermissions(lockedDir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Tries the save once with a writer that runs out of room and once with the ordinary one. The edit
// must survive the failure, so that the second attempt can write it.
TEST_F(HtmlEditTest, SaveOntoAFullDiskLeavesTheOldFileByteIdentical)
{
    // The page has 5036 bytes, and 5044 with "changed " in front, so a room of 100 runs out long
    // before the end. The CR LF line ends would also show up a rewrite that altered them.
    const std::string old = "<HTML>\r\n<BODY>\r\n" + std::string(5000, 'o') + "\r\n</BODY>\r\n</HTML>\r\n";
    const std::string path = WriteFile("page.htm", old);
    TextWindow* window = OpenTextWindowOnFile(path);
    Type(*window, QStringLiteral("changed "));
    {
        ScopedSaveFileMaker fullDisk(
            [](const QString& target) { return std::make_unique<FullDiskSaveFile>(target, 100); });
        Command(*window, CMD_SAVE_TEXT_FILE);
    }
    // The writing goes to a temporary file that never gets committed, so the page on disk is not
    // touched at all.
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_TRUE(window->IsModified());
    // Comparing the complete list of files also catches a temporary file left under a name the
    // test cannot know.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("page.htm")})
        << "no temporary file is left behind";
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_TRUE(prompts_.Messages().front().text.startsWith(
        QStringLiteral("Unable to save %1").arg(QString::fromStdString(path))))
        << prompts_.Messages().front().text.toStdString();

    // With room again the same save goes through.
    Command(*window, CMD_SAVE_TEXT_FILE);
    EXPECT_EQ(ReadFile(path).rfind("changed <HTML>\r\n", 0), 0u);
    EXPECT_FALSE(window->IsModified());
}

TEST_F(HtmlEditTest, SaveShowsTheFileInTheStatusLineWhileItWrites)
{
    const std::string path = WriteFile("page.htm", "text\n");
    TextWindow* window = OpenTextWindowOnFile(path);
    QString duringSave;
    // The maker runs in the middle of the save, when the target is about to be created, which
    // makes it the place to read the status line. It then returns a plain QSaveFile, so the save
    // itself goes on as usual.
    ScopedSaveFileMaker watching([&duringSave](const QString& target) {
        duringSave = TheFrame()->Status()->PaneText();
        return std::make_unique<QSaveFile>(target);
    });
    Command(*window, CMD_SAVE_TEXT_FILE);
    EXPECT_EQ(duringSave, QStringLiteral("Saving data into page.htm"));
    EXPECT_EQ(TheFrame()->Status()->PaneText(), QString()) << "the default text is back afterwards";
}

// What is expected for one answer to the save question: whether the window survives and whether
// the file gets the edit. Only Cancel keeps the window, and only Yes writes.
struct CloseCase {
    const char* what;
    PromptAnswer answer;
    bool staysOpen;
    bool fileChanged;
};

// Two ways to close times three answers gives six runs. The window's close command and a close of
// its MDI subwindow must ask the same question and obey the answer alike.
TEST_F(HtmlEditTest, ClosingAModifiedWindowAsksAndCancelKeepsItOpen)
{
    appSettings.autoSaveHtml = 0;
    const CloseCase cases[] = {
        {"Cancel", PromptAnswer::Cancel, true, false},
        {"No", PromptAnswer::No, false, false},
        {"Yes", PromptAnswer::Yes, false, true},
    };
    const std::function<void(TextWindow&)> closers[] = {
        [](TextWindow& w) { Command(w, CMD_CLOSE); },
        [](TextWindow& w) { w.SubWindow()->close(); },
    };
    for (const auto& close : closers) {
        for (const CloseCase& c : cases) {
            const std::string path = WriteFile("page.htm", "old\n");
            TextWindow* window = OpenTextWindowOnFile(path);
            Type(*window, QStringLiteral("new "));
            prompts_.ClearRecords();
            // The question is asked during the close, so its answer must be set beforehand.
            prompts_.AnswerMessage(c.answer);
            close(*window);
            Settle(0);

            ASSERT_EQ(prompts_.Messages().size(), 1u) << c.what;
            EXPECT_EQ(prompts_.Messages().front().text,
                      QStringLiteral("Save changes to %1?").arg(QString::fromStdString(path)));
            EXPECT_EQ(prompts_.Messages().front().buttons, PromptButtons::YesNoCancel);
            EXPECT_EQ(TextWindowCount(), c.staysOpen ? 1 : 0) << c.what;
            EXPECT_EQ(ReadFile(path), c.fileChanged ? "new old\n" : "old\n") << c.what;
            // After No or Yes the window is gone and the pointer may no longer be used, so only
            // the Cancel row looks at its text. That row also removes the window, because the next
            // one expects to count from none.
            if (c.staysOpen) {
                EXPECT_EQ(Text(*window), "new old\n") << c.what;
                window->SetModified(false);
                window->DestroyWindow();
                Settle(0);
            }
        }
    }
}

// Exits twice with the same unsaved text, first answering Cancel and then Yes. The second round
// shows that the cancelled one left frame, windows and text fit for another exit.
TEST_F(HtmlEditTest, ExitWithAModifiedTextCancelledKeepsTheProgramOpen)
{
    appSettings.autoSaveHtml = 0;
    const std::string path = WriteFile("page.htm", "old\n");
    TextWindow* window = OpenTextWindowOnFile(path);
    StandInMapWindow* map = AddMapWindow("nav", PathOf("other.htm"), 1);
    Type(*window, QStringLiteral("new "));
    bool closed = false;
    // Connected before the first exit, so that a frame closing in spite of the Cancel would be
    // noticed.
    QObject::connect(frame_.get(), &MdiFrame::Closed, [&closed] { closed = true; });

    prompts_.AnswerMessage(PromptAnswer::Cancel);
    frame_->Command(CMD_EXIT);
    Settle(0);

    EXPECT_FALSE(closed) << "the close of the frame is abandoned";
    EXPECT_TRUE(frame_->isVisible());
    // Both windows must still be there in the order they were opened. A map window closed before
    // the question was asked would be missing from the list.
    ASSERT_EQ(TheFrame()->Windows(), (QList<ChildWindow*>{window, map}))
        << "text windows are asked before anything closes";
    EXPECT_EQ(Text(*window), "new old\n");

    prompts_.AnswerMessage(PromptAnswer::Yes);
    frame_->Command(CMD_EXIT);
    Settle(0);
    EXPECT_TRUE(closed);
    EXPECT_EQ(ReadFile(path), "new old\n");
}

TEST_F(HtmlEditTest, ClosingAnUnchangedWindowAsksNothing)
{
    const std::string path = WriteFile("page.htm", "old\n");
    TextWindow* window = OpenTextWindowOnFile(path);
    Command(*window, CMD_CLOSE);
    Settle(0);
    EXPECT_TRUE(prompts_.Messages().empty());
    EXPECT_EQ(TextWindowCount(), 0);
}

// Runs the edit control's right-click menu and chooses the item whose text starts with choice.
// Answers the texts the menu showed (their "&" and shortcut kept), separators as empty texts.
// The menu may run modally or pop up and return at once: the choice is made from the event loop.
QString ChooseFromContextMenu(TextWindow& window, const QString& choice)
{
    QStringList shown;
    bool looked = false;
    // The timer is set before the event is sent, because a modal menu would not return from
    // sendEvent until something chose an item or closed it.
    QTimer::singleShot(0, [&shown, &choice, &looked] {
        looked = true;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without an open menu the list stays empty, so the caller's check on the result or on the
        // text is what fails.
        if (menu == nullptr)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            shown << action->text();
            // The first match wins, but the loop goes on so that every text is recorded. "&Paste"
            // matches "&Paste\tCtrl+V", since the shortcut comes after the part compared.
            if (chosen == nullptr && !action->isSeparator() && action->text().startsWith(choice))
                chosen = action;
        }
        if (chosen == nullptr) {
            // A modal menu without the wanted item would otherwise stay open and hold up the test.
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        // The item is made current and then chosen with Return, as from the keyboard, so the menu
        // closes and triggers its action itself.
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QWidget* viewport = window.Edit()->viewport();
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QCoreApplication::sendEvent(viewport, &event);
    // A modal menu has already run the timer by now, and the loop is skipped. For one that
    // returned at once, events are processed for at most 100 rounds until the timer has looked.
    for (int i = 0; i < 100 && !looked; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // A separator gives an empty text, so it shows as two bars in a row, as between Undo and Cut.
    return shown.join(QLatin1Char('|'));
}

// Whichever way a paste reaches the control, the map text has reached its page (the linked map's
// header counts as written) and a text already modified gets its "*".
TEST_F(HtmlEditTest, EveryWayToPasteResetsTheLinkedHeaderAndMarksTheTitle)
{
    const struct {
        const char* way;
        std::function<void(TextWindow&)> paste;
    } ways[] = {
        {"Ctrl+V", [](TextWindow& w) { QTest::keyClick(w.Edit(), Qt::Key_V, Qt::ControlModifier); }},
        {"menu &Paste", [](TextWindow& w) { Command(w, CMD_PASTE); }},
        {"right-click &Paste", [](TextWindow& w) { ChooseFromContextMenu(w, QStringLiteral("&Paste")); }},
        {"text dropped on the control",
         [](TextWindow& w) {
             // The drop carries the same word that the other ways take from the clipboard, so one
             // check on the text serves all rows.
             QMimeData dragged;
             dragged.setText(QStringLiteral("pasted"));
             // A drop comes after the drag entered, as the control expects.
             QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(w.Edit()->viewport(), &enter);
             QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(w.Edit()->viewport(), &drop);
         }},
    };
    for (const auto& way : ways) {
        const std::string path = WriteFile("page.htm", "<HTML>\n");
        StandInMapWindow* nav = AddMapWindow("nav", path, 0);
        TextWindow* window = OpenTextWindowOnFile(path);
        window->LinkMapWindow(nav);
        // Two flags are set, so a paste that cleared only one of them would not bring the value to
        // 0.
        nav->Map().headerChanges = HeaderChange::MapName | HeaderChange::ImageFile;
        // The star appears only if the filter finds the text modified already. Without this the
        // single paste would be the first edit and leave the title plain.
        window->SetModified(true);
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        way.paste(*window);
        EXPECT_EQ(nav->Map().headerChanges, 0) << way.way;
        EXPECT_NE(Text(*window).find("pasted"), std::string::npos) << way.way << ": have " << Text(*window);
        EXPECT_EQ(window->Title(), QString::fromStdString(path) + QLatin1Char('*')) << way.way;
        window->SetModified(false);
        window->DestroyWindow();
        nav->DestroyWindow();
        Settle(0);
    }
}

// The X11 primary selection pasted with the middle button is a paste like the others. Only a
// platform with a selection clipboard (xcb) pastes it at all; offscreen has none.
TEST_F(HtmlEditTest, MiddleClickPasteOfTheSelectionPassesTheFilter)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        GTEST_SKIP() << "this platform has no selection clipboard";
    const std::string path = WriteFile("page.htm", "<HTML>\n");
    StandInMapWindow* nav = AddMapWindow("nav", path, 0);
    TextWindow* window = OpenTextWindowOnFile(path);
    window->LinkMapWindow(nav);
    nav->Map().headerChanges = HeaderChange::MapName;
    window->SetModified(true);
    // Goes to the selection and not to the ordinary clipboard, so finding the word in the text
    // shows which of the two was pasted.
    clipboard->setText(QStringLiteral("selected"), QClipboard::Selection);

    // The control's viewport is the widget that receives mouse events, so the click is sent there.
    QTest::mouseClick(window->Edit()->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));

    ASSERT_NE(Text(*window).find("selected"), std::string::npos) << "have " << Text(*window);
    EXPECT_EQ(nav->Map().headerChanges, 0);
    EXPECT_EQ(window->Title(), QString::fromStdString(path) + QLatin1Char('*'));
    window->SetModified(false);
}

// The right-click menu offers the window's own edit commands, which pass the edit filter.
TEST_F(HtmlEditTest, ContextMenuOffersTheEditCommandsThatPassTheFilter)
{
    const std::string path = WriteFile("page.htm", "one two\n");
    TextWindow* window = OpenTextWindowOnFile(path);
    window->Edit()->selectAll();
    window->SetModified(true);
    // One call checks the whole menu and also carries out Cut: the returned texts are compared
    // here, and the effect of the cut in the lines below.
    EXPECT_EQ(ChooseFromContextMenu(*window, QStringLiteral("Cu&t")).toStdString(),
              "&Undo\tCtrl+Z||Cu&t\tCtrl+X|&Copy\tCtrl+C|&Paste\tCtrl+V|&Del||Select &All\tCtrl+A");
    // The whole text was selected, so the cut puts all of it on the clipboard, line end included,
    // and leaves the control empty.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one two\n"));
    EXPECT_EQ(Text(*window), "");
    // The text was marked as modified beforehand, so this one cut is enough for the star, provided
    // that the menu's command goes through the filter.
    EXPECT_EQ(window->Title(), QString::fromStdString(path) + QLatin1Char('*'));
    window->SetModified(false);
}

}  // namespace
