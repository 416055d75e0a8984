// The About box: its texts, the website button, and the keys that close it.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dialogs/AboutDialog.h"
#include "dialogs/FontUnits.h"
#include "dialogs/RaisedCaption.h"
#include "dialogs/TickerLabel.h"
#include "tests/dialogs/DialogControls.h"
#include "tests/support/ScriptedPrompts.h"
#include "workspace/StringTable.h"

namespace {

// Builds the About box without a parent and looks up its controls by object name, so renaming a
// control breaks these tests. Texts and window flags are read from a box that is not shown; size,
// ticker and closing need a shown one. Where the box would open a web page or wait for the user, a
// ScriptedPrompts made beforehand records the request or gives the answer.
TEST(AboutDialogTest, ShowsNameVersionBuildNoticeAndEmail)
{
    AboutDialog dialog(nullptr);
    EXPECT_EQ(Child<RaisedCaption>(dialog, "captionLabel")->text(), "Zonewright");
    EXPECT_EQ(Child<TickerLabel>(dialog, "tickerLabel")->text(),
              "Zonewright - A Client Side Image Map Utility");
    EXPECT_EQ(Child<QLabel>(dialog, "versionLabel")->text(), "Version 1.0.01");
    EXPECT_EQ(Child<QLabel>(dialog, "buildLabel")->text(), "Build 5.17.200");
    const QString notice = Child<QLabel>(dialog, "noticeLabel")->text();
    // Asked separately, as two empty strings would pass the comparison below. The '@' check does
    // the same for the email text.
    EXPECT_FALSE(notice.isEmpty());
    EXPECT_EQ(notice, StringTableText(STR_MAKER_NOTICE));
    EXPECT_EQ(Child<QPushButton>(dialog, "websiteButton")->text(), "Click HERE for Zonewright Website");
    EXPECT_EQ(Child<QLabel>(dialog, "emailLabel")->text(), "Email: " + StringTableText(STR_EMAIL));
    EXPECT_TRUE(StringTableText(STR_EMAIL).contains('@'));
}

TEST(AboutDialogTest, TheBoxHasNoCaptionBar)
{
    AboutDialog dialog(nullptr);
    const Qt::WindowFlags flags = dialog.windowFlags();
    // In Qt this flag turns off the default title bar hints, so only hints set explicitly would
    // bring a caption back.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
}

// With the desktop's default fonts every text of the box is whole at the box's size (253 by 207
// font units, more where the texts need it): no label or button is narrower than its text, and
// the ticker's text, once it has run in, stands whole inside its label.
TEST(AboutDialogTest, EveryTextFitsTheBoxAtItsSize)
{
    AboutDialog dialog(nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Worked out from the dialog's own font, so the lower bound in pixels follows the desktop's
    // font.
    const QSize least = FontUnitsToPixels(dialog.font(), 253, 207);
    EXPECT_GE(dialog.width(), least.width());
    EXPECT_GE(dialog.height(), least.height());
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        const std::string name = control->objectName().toStdString();
        // geometry() is in the parent's coordinates, so it compares with the box's rect for
        // controls placed directly in the box.
        EXPECT_TRUE(dialog.rect().contains(control->geometry())) << name << " reaches out of the box";
        if (qobject_cast<QLabel*>(control) != nullptr || qobject_cast<QPushButton*>(control) != nullptr) {
            EXPECT_GE(control->width(), control->sizeHint().width()) << name << " is cut";
            EXPECT_GE(control->height(), control->sizeHint().height()) << name << " is cut";
        }
    }
    auto* ticker = Child<TickerLabel>(dialog, "tickerLabel");
    EXPECT_GE(ticker->width(), QFontMetrics(ticker->font()).horizontalAdvance(ticker->text()));
    EXPECT_TRUE(ticker->IsRunning()) << "the text runs in when the box opens";
    // qWaitFor keeps handling events, which lets the ticker move while the test waits, up to 5
    // seconds. TextRect is read only after the run has ended; before that the text may still be
    // partly outside.
    ASSERT_TRUE(QTest::qWaitFor([ticker] { return !ticker->IsRunning(); }, 5000));
    const QRect text = ticker->TextRect();
    EXPECT_TRUE(ticker->rect().contains(text)) << "have the text at " << text.x() << ".." << text.right()
                                               << ", want it inside 0.." << ticker->width() - 1;
}

TEST(AboutDialogTest, WebsiteButtonOpensThePageAndLeavesTheBoxOpen)
{
    ScriptedPrompts prompts;
    AboutDialog dialog(nullptr);
    dialog.show();
    Child<QPushButton>(dialog, "websiteButton")->click();
    // ASSERT guards the [0] below when no page was opened.
    ASSERT_EQ(prompts.OpenedUrls().size(), 1u);
    EXPECT_EQ(prompts.OpenedUrls()[0], QUrl(StringTableText(STR_WEB_PAGE)));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(AboutDialogTest, OkAndEscapeCloseTheBox)
{
    {
        // Each way of closing gets its own box, so the result of the first cannot be mistaken for
        // that of the second: OK must give Accepted, Escape Rejected.
        AboutDialog dialog(nullptr);
        dialog.show();
        Child<QPushButton>(dialog, "okButton")->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    {
        AboutDialog dialog(nullptr);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}

TEST(AboutDialogTest, ShowAboutBoxRunsTheBoxModally)
{
    ScriptedPrompts prompts;
    // The answer has to be set before ShowAboutBox, which runs the box modally and would otherwise
    // wait for a user.
    prompts.AnswerDialog([](QDialog& dialog) { dialog.accept(); });
    ShowAboutBox(nullptr);
    ASSERT_EQ(prompts.Dialogs().size(), 1u);
    EXPECT_EQ(prompts.Dialogs()[0].className, "AboutDialog");
}

}  // namespace
