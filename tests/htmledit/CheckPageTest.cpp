// The text window's "Check Page": the findings of the text as it stands (unsaved edits included),
// the page's pictures looked for beside its file, and a chosen row selecting its line.

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTreeWidget>

#include "HtmlEditFixture.h"
#include "dialogs/FindingsDialog.h"
#include "htmledit/TextWindow.h"
#include "workspace/Commands.h"

namespace {

TEST_F(HtmlEditTest, CheckPageListsTheTextsFindingsAndARowSelectsItsLine)
{
    const std::string page =
        "<html><body>\n"
        "<img src=\"gone.gif\" usemap=\"#m\" alt=\"Map\">\n"
        "<map name=\"m\">\n"
        "<area shape=\"rect\" coords=\"0,0,10,10\" href=\"a.htm\" alt=\"A\">\n"
        "</map>\n</body></html>\n";
    TextWindow* window = OpenTextWindowOnFile(WriteFile("page.htm", page));
    ASSERT_NE(window, nullptr);
    // An edit not yet saved counts: the area loses its ALT.
    QTextCursor cursor(window->Edit()->document()->findBlockByNumber(3));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText("<area shape=\"rect\" coords=\"0,0,10,10\" href=\"a.htm\">");

    window->HandleCommand(CMD_CHECK_PAGE);
    auto* dialog = window->findChild<FindingsDialog*>();
    ASSERT_NE(dialog, nullptr);
    auto* list = dialog->findChild<QTreeWidget*>("findingsList");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0).toStdString(), "2");
    EXPECT_EQ(list->topLevelItem(0)->text(1).toStdString(), "picture");
    EXPECT_EQ(list->topLevelItem(0)->text(2).toStdString(),
              "picture \"gone.gif\" of map \"m\" cannot be found");
    EXPECT_EQ(list->topLevelItem(1)->text(0).toStdString(), "4");
    EXPECT_EQ(list->topLevelItem(1)->text(1).toStdString(), "missing-alt");

    list->setCurrentItem(list->topLevelItem(1));
    const QTextCursor selected = window->Edit()->textCursor();
    EXPECT_EQ(selected.block().blockNumber(), 3);
    EXPECT_EQ(selected.selectedText().toStdString(),
              "<area shape=\"rect\" coords=\"0,0,10,10\" href=\"a.htm\">");
}

}  // namespace
