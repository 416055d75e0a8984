// The About box: its texts, the website button, and the keys that close it.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/StringTable.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/RaisedCaption.h"
#include "dialogs/TickerLabel.h"
#include "tests/dialogs/DialogControls.h"
#include "tests/support/ScriptedPrompts.h"

namespace {

TEST(AboutDialogTest, ShowsNameVersionBuildNoticeAndEmail) {
    AboutDialog dialog(nullptr);
    EXPECT_EQ(Child<RaisedCaption>(dialog, "captionLabel")->text(), "Zonewright");
    EXPECT_EQ(Child<TickerLabel>(dialog, "tickerLabel")->text(), "Zonewright - A Client Side Image Map Utility");
    EXPECT_EQ(Child<QLabel>(dialog, "versionLabel")->text(), "Version 1.0.01");
    EXPECT_EQ(Child<QLabel>(dialog, "buildLabel")->text(), "Build 5.17.200");
    const QString notice = Child<QLabel>(dialog, "noticeLabel")->text();
    EXPECT_FALSE(notice.isEmpty());
    EXPECT_EQ(notice, StringTableText(STR_MAKER_NOTICE));
    EXPECT_EQ(Child<QPushButton>(dialog, "websiteButton")->text(), "Click HERE for Zonewright Website");
    EXPECT_EQ(Child<QLabel>(dialog, "emailLabel")->text(), "Email: " + StringTableText(STR_EMAIL));
    EXPECT_TRUE(StringTableText(STR_EMAIL).contains('@'));
}

TEST(AboutDialogTest, TheBoxHasNoCaptionBar) {
    AboutDialog dialog(nullptr);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
}

TEST(AboutDialogTest, WebsiteButtonOpensThePageAndLeavesTheBoxOpen) {
    ScriptedPrompts prompts;
    AboutDialog dialog(nullptr);
    dialog.show();
    Child<QPushButton>(dialog, "websiteButton")->click();
    ASSERT_EQ(prompts.OpenedUrls().size(), 1u);
    EXPECT_EQ(prompts.OpenedUrls()[0], QUrl(StringTableText(STR_WEB_PAGE)));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(AboutDialogTest, OkAndEscapeCloseTheBox) {
    {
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

TEST(AboutDialogTest, ShowAboutBoxRunsTheBoxModally) {
    ScriptedPrompts prompts;
    prompts.AnswerDialog([](QDialog& dialog) { dialog.accept(); });
    ShowAboutBox(nullptr);
    ASSERT_EQ(prompts.Dialogs().size(), 1u);
    EXPECT_EQ(prompts.Dialogs()[0].className, "AboutDialog");
}

}  // namespace
