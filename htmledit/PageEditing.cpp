/*
 * Translates between the UTF-8 byte offsets the page functions count in and the UTF-16 positions
 * QTextCursor counts in. DocumentText takes the snapshot that offsets refer to, and the other
 * functions turn such offsets into cursor positions. A snapshot outlives an edit only for the text
 * before that edit, so several edits on one snapshot must run from its end to its start.
 */
#include "htmledit/PageEditing.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "model/Utf16Positions.h"

namespace {

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string DocumentText(const QPlainTextEdit& edit)
{
    QString text;
    const QTextDocument* document = edit.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // The LF goes before each block but the first, so a break counts as one character here, as
        // it does in the control's positions.
        if (block != document->begin())
            text += QLatin1Char('\n');
        text += block.text();
    }
    return text.toStdString();
}

int DocumentPosition(std::string_view text, size_t offset)
{
    return static_cast<int>(Utf16Positions(text).At(offset));
}

void ReplaceInDocument(QPlainTextEdit& edit, std::string_view text, ByteSpan span,
                       std::string_view replacement)
{
    Utf16Positions positions(text);
    ReplaceInDocument(edit, text, positions, span, replacement);
}

void ReplaceInDocument(QPlainTextEdit& edit, std::string_view text, Utf16Positions& positions, ByteSpan span,
                       std::string_view replacement)
{
    const std::string_view old = text.substr(span.begin, span.Size());
    // The common start and end of the old and the new text stay, cut back to whole characters.
    size_t head = 0;
    while (head < old.size() && head < replacement.size() && old[head] == replacement[head])
        ++head;
    // Going from é (C3 A9) to è (C3 A8) the common start ends after C3, inside a character; head
    // drops from 1 to 0 and both bytes are replaced.
    while (head > 0 && head < old.size() && IsContinuationByte(old[head]))
        --head;
    size_t tail = 0;
    // Leaving out the head keeps the two parts from overlapping: for aa to aaa head is 2, tail
    // stays 0 and a single a is inserted.
    while (tail < old.size() - head && tail < replacement.size() - head &&
           old[old.size() - 1 - tail] == replacement[replacement.size() - 1 - tail])
        ++tail;
    while (tail > 0 && IsContinuationByte(old[old.size() - tail]))
        --tail;

    // Asked from the end backwards, as the edits of a page's maps come.
    const int end = static_cast<int>(positions.At(span.end - tail));
    const int middleStart = static_cast<int>(positions.At(span.begin + head));
    const int start = static_cast<int>(positions.At(span.begin));
    QTextCursor cursor(edit.document());
    cursor.setPosition(middleStart);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    const std::string_view middle = replacement.substr(head, replacement.size() - head - tail);
    cursor.insertText(QString::fromUtf8(middle.data(), static_cast<qsizetype>(middle.size())));
    // The start lies at or before the edited part, so it still holds after the insertion; the
    // selection's length is counted in UTF-16 units of the whole replacement, not just its middle.
    cursor.setPosition(start);
    cursor.setPosition(
        start + static_cast<int>(
                    QString::fromUtf8(replacement.data(), static_cast<qsizetype>(replacement.size())).size()),
        QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

void SelectInDocument(QPlainTextEdit& edit, std::string_view text, ByteSpan span)
{
    QTextCursor cursor(edit.document());
    cursor.setPosition(DocumentPosition(text, span.begin));
    cursor.setPosition(DocumentPosition(text, span.end), QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    // QPlainTextEdit scrolls by lines, not pixels, which is why a block number can serve as the
    // scroll value.
    edit.verticalScrollBar()->setValue(
        edit.document()->findBlock(DocumentPosition(text, span.begin)).blockNumber());
}
