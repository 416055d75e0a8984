#pragma once
// Loading an HTML file into a text window's edit control and saving it back. Lines end in a plain
// line break in the control; each line loaded from a file remembers its own line end (LF, CR LF or
// CR) and is saved with it, and a line the user or the map exchange adds ends as most lines of the
// file do (CR LF in a new page). A file is read in its own encoding (UTF-8, or else Windows-1252)
// and written back in it.

#include <optional>
#include <string>
#include <string_view>

#include "htmledit/AtomicFileWriter.h"
#include "model/PageLoader.h"
#include "model/TextEncoding.h"

class QPlainTextEdit;
class QWidget;
class TextWindow;

// Inserts the text of the file bytes at the caret (the text already there stays), every line
// ending in a line break, then puts the caret at the start, scrolls to the first line and gives
// the control the focus. CR LF, LF and a lone CR end a line alike; nothing is cut from a long line.
// Answers the file's most frequent line end ("\r\n" when it has none).
std::string InsertFileText(QPlainTextEdit& edit, std::string_view bytes, TextEncoding encoding);

struct LoadedTextFile {
    TextEncoding encoding = TextEncoding::Utf8;
    std::string lineEnd = "\r\n";  // the file's most frequent line end
};

// InsertFileText of the file at path: how it was read, or none when it cannot be read (the control
// is then unchanged).
std::optional<LoadedTextFile> LoadTextFile(QPlainTextEdit& edit, const std::string& path);

// The lines the file of the control's text holds: one per line of the control, except that the
// empty line after a final line break is that line break, not a line of its own.
std::vector<std::string> TextLines(const QPlainTextEdit& edit);

// Writes the window's text to path, every line with its own line end (see above), atomically; "Saving data
// into <file>" is in the status line meanwhile. On success path becomes the window's path and the modified
// flag is cleared; on failure the window is left as it was. The text is written in the encoding it was read
// in; in Windows-1252 a character the code page cannot hold is written as an HTML character reference
// (EncodeText).
FileWriteResult SaveTextFile(const std::string& path, TextWindow& window);

// "Save Html File": the chosen path, or none when cancelled. The name field starts with initialName.
// A chosen path longer than a map's htmlFile holds is refused with the failure message (none is
// answered): the maps saved into it would keep it cut, naming another file.
std::optional<std::string> SaveHtmlFileDialog(QWidget* owner, const std::string& initialName,
                                              bool overwritePrompt);

// "Unable to save <path>:" and the reason, in a warning box owned by owner.
void ReportSaveFailure(QWidget* owner, const std::string& path, const QString& reason);

// Loads a page built in memory (UTF-8, CR LF) into an edit control, as loading a file of it would.
class EditPageLoader : public PageLoader {
public:
    explicit EditPageLoader(QPlainTextEdit& edit) : edit_(edit) {}
    void LoadPage(const std::string& bytes) override;

private:
    QPlainTextEdit& edit_;
};
