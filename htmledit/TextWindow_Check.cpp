// The text window's "Check Page": the map checker over the page's text as the window holds it, its
// pictures looked for beside the page's file.

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>

#include "check/PageChecker.h"
#include "check/PictureSizeCache.h"
#include "dialogs/FindingsDialog.h"
#include "htmledit/TextWindow.h"
#include "htmledit/TextWindowRecord.h"
#include "model/FileNameOf.h"

// Needs record_, which HandleCommand has checked before it calls this.
void TextWindow::CheckPage()
{
    // The checker gets UTF-8 with "\n" line ends, whatever encoding and lineEnd the record keeps
    // for the file.
    const std::string text = edit_->toPlainText().toStdString();
    PictureSizeCache pictures;
    std::vector<Finding> findings = CheckPageBytes(text, record_->path, &pictures);
    const QString name = record_->path.empty() ? QCoreApplication::translate("TextWindow", "(untitled)")
                                               : QString::fromStdString(FileNameOf(record_->path, true));
    // The pointer reads null once the window is destroyed, so the callback then does nothing; nor
    // does it for a finding whose line is 0.
    QPointer<TextWindow> self(this);
    ShowFindings(this, QCoreApplication::translate("TextWindow", "Check Page - %1").arg(name),
                 std::move(findings), [self](const Finding& finding) {
                     if (self && finding.line != 0)
                         self->SelectLine(finding.line);
                 });
}

void TextWindow::SelectLine(size_t line)
{
    const QTextBlock block = edit_->document()->findBlockByNumber(static_cast<int>(line) - 1);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    edit_->setTextCursor(cursor);
    edit_->centerCursor();
}
