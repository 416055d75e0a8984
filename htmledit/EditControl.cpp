/*
 * Runs the owner's callback, then leaves the insertion itself to the base class.
 */
#include "htmledit/EditControl.h"

EditControl::EditControl(QWidget* parent, std::function<void()> beforePaste)
    : QPlainTextEdit(parent), beforePaste_(std::move(beforePaste))
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void EditControl::insertFromMimeData(const QMimeData* source)
{
    // Calling an empty std::function would throw.
    if (beforePaste_)
        beforePaste_();
    QPlainTextEdit::insertFromMimeData(source);
}
