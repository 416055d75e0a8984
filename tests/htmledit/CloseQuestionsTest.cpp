// Nothing drawn is lost: a close asks "Save changes to map <name>?" for every changed map that
// nothing else will write, waits for a Yes to have written the map, and a Cancel anywhere keeps
// every window open.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "HtmlEditFixture.h"
#include "htmledit/TextWindow.h"
#include "model/AppSettings.h"
#include "workspace/Commands.h"

namespace {

const std::string& kPage = kNavAndLogoPage;

QStringList Questions(const ScriptedPrompts& prompts)
{
    QStringList texts;
    for (const ScriptedPrompts::AskedMessage& message : prompts.Messages())
        texts << message.text;
    return texts;
}

QString MapQuestion(const char* name)
{
    return QStringLiteral("Save changes to map %1?").arg(QLatin1String(name));
}

class CloseQuestions : public HtmlEditTest {
protected:
    void SetUp() override
    {
        HtmlEditTest::SetUp();
        appSettings.autoSaveHtml = 1;
    }
};

}  // namespace

TEST_F(CloseQuestions, ANewMapClosedWithNoGoesUnwrittenAndWithCancelStays)
{
    const struct {
        const char* what;
        PromptAnswer answer;
        bool staysOpen;
    } cases[] = {{"No", PromptAnswer::No, false}, {"Cancel", PromptAnswer::Cancel, true}};
    for (const auto& c : cases) {
        StandInMapWindow* map = AddMapWindow("nav", "", 2);
        QPointer<ChildWindow> guard(map);
        prompts_.ClearRecords();
        prompts_.AnswerMessage(c.answer);

        map->SubWindow()->close();
        Settle(0);

        ASSERT_EQ(Questions(prompts_), QStringList{MapQuestion("nav")}) << c.what;
        EXPECT_EQ(prompts_.Messages()[0].buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(prompts_.Messages()[0].owner, map) << "asked over the map it is about";
        EXPECT_EQ(!guard.isNull() && TheFrame()->Windows().contains(map), c.staysOpen) << c.what;
        EXPECT_TRUE(SaveDialogs().empty()) << c.what;
        if (guard)
            guard->DestroyWindow();
        Settle(0);
    }
}

// Yes is "Save Map To > File": a new map asks for a page, and the window goes only once the map
// is in it. A cancelled file dialog keeps the window.
TEST_F(CloseQuestions, ANewMapClosedWithYesIsWrittenIntoAPageBeforeItsWindowGoes)
{
    StandInMapWindow* map = AddMapWindow("nav", "", 2);
    prompts_.AnswerMessage(PromptAnswer::Yes);
    prompts_.AnswerFile(std::nullopt);
    map->SubWindow()->close();
    Settle(0);
    EXPECT_EQ(TheFrame()->Windows(), QList<ChildWindow*>{map})
        << "the save was cancelled, so the close stops";
    EXPECT_TRUE(map->Map().changedSinceWritten);

    const std::string path = PathOf("new.htm");
    prompts_.ClearRecords();
    prompts_.AnswerMessage(PromptAnswer::Yes);
    prompts_.AnswerFile(QString::fromStdString(path));
    QPointer<ChildWindow> guard(map);
    map->SubWindow()->close();
    ASSERT_FALSE(guard.isNull());
    EXPECT_TRUE(TheFrame()->Windows().contains(map)) << "the close waits for the save";
    Settle(0);

    EXPECT_TRUE(guard.isNull() || !TheFrame()->Windows().contains(guard.data()))
        << "closed once the map was written";
    ASSERT_EQ(TextWindowCount(), 1);
    auto* page = dynamic_cast<TextWindow*>(TheFrame()->Windows().front());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Path(), path);
    EXPECT_NE(Text(*page).find("a1.htm"), std::string::npos) << "the new page holds the map: " << Text(*page);
    EXPECT_TRUE(page->IsModified()) << "the page itself is still to be saved, and says so";
}

// A map whose page is open: Yes puts it into the page in the exchange's queued steps; the map
// window goes only after the paste.
TEST_F(CloseQuestions, YesIntoAnOpenPageClosesTheMapWindowOnlyAfterThePaste)
{
    appSettings.autoSaveHtml = 0;
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* page = OpenTextWindowOnFile(path);
    StandInMapWindow* map = AddMapWindow("nav", path, 1);
    map->Draw("drawn.htm");
    prompts_.AnswerMessage(PromptAnswer::Yes);
    QPointer<ChildWindow> guard(map);

    map->SubWindow()->close();
    Settle(0);
    EXPECT_TRUE(TheFrame()->Windows().contains(map)) << "still waiting for the queued steps";
    EXPECT_EQ(Text(*page).find("drawn.htm"), std::string::npos);

    Settle(600);
    EXPECT_TRUE(guard.isNull() || !TheFrame()->Windows().contains(guard.data()));
    EXPECT_NE(Text(*page).find("drawn.htm"), std::string::npos) << Text(*page);
    EXPECT_EQ(TheFrame()->Windows(), QList<ChildWindow*>{page}) << "the page stays open, modified";
    EXPECT_TRUE(page->IsModified());
    EXPECT_EQ(Questions(prompts_), QStringList{MapQuestion("nav")});
}

TEST_F(CloseQuestions, ExitWithTwoChangedMapsAndCancelOnTheSecondKeepsBoth)
{
    StandInMapWindow* first = AddMapWindow("first", "", 1);
    StandInMapWindow* second = AddMapWindow("second", "", 1);
    QSignalSpy closed(frame_.get(), &MdiFrame::Closed);
    prompts_.AnswerMessage(PromptAnswer::No);
    prompts_.AnswerMessage(PromptAnswer::Cancel);

    frame_->close();
    Settle(0);

    EXPECT_EQ(Questions(prompts_), (QStringList{MapQuestion("first"), MapQuestion("second")}));
    EXPECT_EQ(TheFrame()->Windows(), (QList<ChildWindow*>{first, second}))
        << "a No before the Cancel closes nothing either";
    EXPECT_EQ(closed.count(), 0);

    prompts_.ClearRecords();
    prompts_.AnswerMessage(PromptAnswer::No);
    prompts_.AnswerMessage(PromptAnswer::No);
    frame_->close();
    Settle(0);
    EXPECT_EQ(Questions(prompts_).size(), 2);
    EXPECT_TRUE(TheFrame()->Windows().isEmpty());
    EXPECT_EQ(closed.count(), 1);
}

// The page's exchange writes its maps as it closes: nobody is asked about them, and an unchanged
// map (as opened from its page) asks nothing anywhere.
TEST_F(CloseQuestions, CloseAllAsksNothingForMapsThePageWritesOrThatAreUnchanged)
{
    const std::string path = WriteFile("page.htm", kPage);
    OpenTextWindowOnFile(path);
    StandInMapWindow* nav = AddMapWindow("nav", path, 1);
    nav->Draw("drawn.htm");
    AddMapWindow("logo", PathOf("other.htm"), 1);  // unchanged, of a page that is not open

    frame_->Command(CMD_CLOSE_ALL);
    Settle(0);

    EXPECT_TRUE(prompts_.Messages().empty()) << Questions(prompts_).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(TheFrame()->Windows().isEmpty());
    EXPECT_NE(ReadFile(path).find("drawn.htm"), std::string::npos) << ReadFile(path);
}

TEST_F(CloseQuestions, AnUnchangedMapClosedByItselfAsksNothing)
{
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* page = OpenTextWindowOnFile(path);
    StandInMapWindow* map = AddMapWindow("nav", path, 1);  // as opened from its page
    map->SubWindow()->close();
    Settle(0);
    EXPECT_TRUE(prompts_.Messages().empty());
    EXPECT_EQ(TheFrame()->Windows(), QList<ChildWindow*>{page});
}

// Without auto-save the page's exchange writes nothing: its changed maps are asked about first,
// then the page; Cancel on the page keeps the page and its maps.
TEST_F(CloseQuestions, ClosingAPageWithoutAutoSaveAsksForItsChangedMapsThenItselfAndCancelKeepsAll)
{
    appSettings.autoSaveHtml = 0;
    const std::string path = WriteFile("page.htm", kPage);
    TextWindow* page = OpenTextWindowOnFile(path);
    StandInMapWindow* nav = AddMapWindow("nav", path, 1);
    StandInMapWindow* logo = AddMapWindow("logo", path, 1);
    nav->Draw("drawn.htm");
    prompts_.AnswerMessage(PromptAnswer::Yes);     // nav into the page
    prompts_.AnswerMessage(PromptAnswer::Cancel);  // the page's own question

    page->SubWindow()->close();
    Settle(600);

    EXPECT_EQ(Questions(prompts_),
              (QStringList{MapQuestion("nav"),
                           QStringLiteral("Save changes to %1?").arg(QString::fromStdString(path))}));
    EXPECT_EQ(TheFrame()->Windows(), (QList<ChildWindow*>{page, nav, logo}));
    EXPECT_NE(Text(*page).find("drawn.htm"), std::string::npos) << "nav went into the text";
    EXPECT_EQ(ReadFile(path), kPage);
}

TEST_F(CloseQuestions, TheMapWindowsTitleMarksAChangedMapBesideItsTitle)
{
    StandInMapWindow* map = AddMapWindow("nav", PathOf("page.htm"), 1);
    EXPECT_FALSE(map->ShowsChangedMark());
    map->Draw("drawn.htm");
    map->RefreshChangedMark();
    EXPECT_EQ(map->ShownTitle(), QStringLiteral("nav - page.htm*"));
    EXPECT_EQ(map->Title(), QStringLiteral("nav - page.htm")) << "the title itself keeps no mark";
    EXPECT_EQ(map->SubWindow()->windowTitle(), QStringLiteral("nav - page.htm*"));
    map->HandleCommand(CMD_SAVE_MAP_TO_CLIPBOARD);
    EXPECT_FALSE(map->ShowsChangedMark()) << "on the clipboard counts as written";
    EXPECT_EQ(map->SubWindow()->windowTitle(), QStringLiteral("nav - page.htm"));
}
