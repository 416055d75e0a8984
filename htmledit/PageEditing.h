#pragma once
// The text window's text as the page functions of the model see it, and their edits put back into
// the edit control: only the part that differs is replaced, so the lines around it keep their line
// ends (TextFileIo) and the user's undo history sees one step.

#include <string>
#include <string_view>

#include "model/HtmlTokenizer.h"

class QPlainTextEdit;
class Utf16Positions;

// The control's lines joined by LF, in UTF-8: offsets into it are the model's byte offsets.
std::string DocumentText(const QPlainTextEdit& edit);

// The control's position of a byte offset into text (DocumentText of the control).
int DocumentPosition(std::string_view text, size_t offset);

// Replaces the bytes of span in text (DocumentText of edit) by replacement, as one undo step, and
// selects what went in.
void ReplaceInDocument(QPlainTextEdit& edit, std::string_view text, ByteSpan span,
                       std::string_view replacement);
// The same with the control's positions found through positions (of text), which the edits of many
// maps made from the text's end to its start share, so that together they walk the text once.
void ReplaceInDocument(QPlainTextEdit& edit, std::string_view text, Utf16Positions& positions, ByteSpan span,
                       std::string_view replacement);

// Selects the bytes of span in text (DocumentText of edit) and shows its first line.
void SelectInDocument(QPlainTextEdit& edit, std::string_view text, ByteSpan span);
