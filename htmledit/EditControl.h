#pragma once
// The text window's edit control: plain text without wrapping. Whatever brings text in from outside
// the keyboard (a paste of the clipboard by key or menu, the X11 selection pasted with the middle
// button, a drop) goes through insertFromMimeData, so that one place tells the window of every paste
// before the text goes in.

#include <QPlainTextEdit>
#include <functional>

class EditControl : public QPlainTextEdit {
    Q_OBJECT

public:
    // beforePaste runs before each paste or drop is inserted.
    EditControl(QWidget* parent, std::function<void()> beforePaste);

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    std::function<void()> beforePaste_;
};
