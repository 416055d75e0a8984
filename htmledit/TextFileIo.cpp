#include "htmledit/TextFileIo.h"

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "htmledit/TextWindow.h"
#include "model/FileNameOf.h"
#include "model/ImageMap.h"
#include "model/TextLimits.h"
#include "workspace/Prompts.h"
#include "workspace/Workspace.h"

namespace {

// The line end a line of the control remembers, kept as its block's user state. A line without
// one (the user's, the exchange's) ends as most lines of its file do.
enum LineEndState { kNoLineEnd = 0, kLf = 1, kCrLf = 2, kCr = 3 };

std::string_view LineEndText(int state, std::string_view common)
{
    switch (state) {
    case kLf: return "\n";
    case kCrLf: return "\r\n";
    case kCr: return "\r";
    default: return common;
    }
}

// The file's lines with plain line breaks, the last one ended too, and the line end of each line.
// The edit control cannot hold a CR inside a line: a lone CR (an old Mac line end) ends a line.
QString EditText(std::string_view bytes, TextEncoding encoding, std::vector<int>& ends)
{
    const std::string text = DecodeText(bytes, encoding);
    std::string lines;
    lines.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            const bool crLf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
            ends.push_back(crLf ? kCrLf : c == '\r' ? kCr : kLf);
            if (crLf)
                ++i;
            lines += '\n';
        } else {
            lines += c;
        }
    }
    if (!lines.empty() && lines.back() != '\n') {
        ends.push_back(kNoLineEnd);
        lines += '\n';
    }
    return QString::fromStdString(lines);
}

std::string CommonLineEnd(const std::vector<int>& ends)
{
    int counts[4] = {};
    for (int end : ends)
        ++counts[end];
    if (counts[kLf] > counts[kCrLf] && counts[kLf] >= counts[kCr])
        return "\n";
    if (counts[kCr] > counts[kCrLf] && counts[kCr] > counts[kLf])
        return "\r";
    return "\r\n";
}

}  // namespace

std::string InsertFileText(QPlainTextEdit& edit, std::string_view bytes, TextEncoding encoding)
{
    std::vector<int> ends;
    const QString text = EditText(bytes, encoding, ends);
    QTextCursor cursor = edit.textCursor();
    cursor.clearSelection();
    const int firstBlock = cursor.blockNumber();
    cursor.insertText(text);
    QTextBlock block = edit.document()->findBlockByNumber(firstBlock);
    for (int end : ends) {
        if (!block.isValid())
            break;
        block.setUserState(end);
        block = block.next();
    }
    cursor.movePosition(QTextCursor::Start);
    edit.setTextCursor(cursor);
    edit.verticalScrollBar()->setValue(0);
    edit.setFocus();
    return CommonLineEnd(ends);
}

std::optional<LoadedTextFile> LoadTextFile(QPlainTextEdit& edit, const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    const std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
    LoadedTextFile loaded;
    loaded.encoding = DetectEncoding(view);
    loaded.lineEnd = InsertFileText(edit, view, loaded.encoding);
    return loaded;
}

std::vector<std::string> TextLines(const QPlainTextEdit& edit)
{
    std::vector<std::string> lines;
    const QTextDocument* document = edit.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const bool last = !block.next().isValid();
        if (last && block.text().isEmpty())
            break;
        lines.push_back(block.text().toStdString());
    }
    return lines;
}

FileWriteResult SaveTextFile(const std::string& path, TextWindow& window)
{
    TextWindowRecord* record = window.Record();
    if (record == nullptr || window.Edit() == nullptr)
        return {};

    // Each line with the line end it was read with; the last line of a file that had none at its
    // end gets none again.
    std::string text;
    const QTextDocument* document = window.Edit()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const bool last = !block.next().isValid();
        if (last && block.text().isEmpty())
            break;
        text += block.text().toStdString();
        const bool lastLine = last || (!block.next().next().isValid() && block.next().text().isEmpty());
        if (block.userState() == kNoLineEnd && lastLine)
            continue;
        text += LineEndText(block.userState(), record->lineEnd);
    }
    const std::string bytes = EncodeText(text, record->encoding);

    window.Desk().SetStatusText(QCoreApplication::translate("TextFileIo", "Saving data into %1")
                                    .arg(QString::fromStdString(FileNameOf(path, true))));
    const FileWriteResult result = WriteFileAtomically(QString::fromStdString(path), {bytes});
    // Only a file written becomes the window's: its title, the next Save and the map windows of
    // the page all follow the path.
    if (result.ok) {
        record->path = path;
        window.SetModified(false);
    }
    window.Desk().SetStatusText(QString());
    return result;
}

std::optional<std::string> SaveHtmlFileDialog(QWidget* owner, const std::string& initialName,
                                              bool overwritePrompt)
{
    FileDialogRequest request;
    request.owner = owner;
    request.title = QCoreApplication::translate("TextFileIo", "Save Html File");
    request.filters = {HtmlFilesFilter()};
    request.defaultExtension = QStringLiteral("htm");
    request.initialPath = QString::fromStdString(initialName);
    request.overwritePrompt = overwritePrompt;
    const std::optional<QString> chosen = CurrentPrompts().SaveFile(request);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    std::string path = chosen->toStdString();
    if (!ImageMap::HtmlFileFits(path)) {
        ReportSaveFailure(owner, path,
                          QCoreApplication::translate("TextFileIo", "The path is longer than %1 characters")
                              .arg(TextCapacity::Path));
        return std::nullopt;
    }
    return path;
}

void ReportSaveFailure(QWidget* owner, const std::string& path, const QString& reason)
{
    CurrentPrompts().MessageBox(owner,
                                QCoreApplication::translate("TextFileIo", "Unable to save %1:\n%2")
                                    .arg(QString::fromStdString(path), reason),
                                QCoreApplication::translate("TextFileIo", "Save Html File"),
                                PromptButtons::Ok, PromptIcon::Warning);
}

// A page built here ends its lines in CR LF, the line end a new text window keeps.
void EditPageLoader::LoadPage(const std::string& bytes)
{
    InsertFileText(edit_, bytes, TextEncoding::Utf8);
}
