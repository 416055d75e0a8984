#include "htmledit/TextFileIo.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "app/Prompts.h"
#include "app/Shell.h"
#include "htmledit/TextWindow.h"
#include "model/FileNameOf.h"
#include "model/ImageMap.h"
#include "model/TextLimits.h"

namespace {

// The file's lines with plain line breaks, the last one ended too. The edit control cannot hold a
// CR inside a line: a lone CR (an old Mac line end) starts a new line and is saved as CR LF, like
// every other line end.
QString EditText(std::string_view bytes, TextEncoding encoding) {
    QString text = QString::fromStdString(DecodeText(bytes, encoding));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    return text;
}

}  // namespace

void InsertFileText(QPlainTextEdit& edit, std::string_view bytes, TextEncoding encoding) {
    QTextCursor cursor = edit.textCursor();
    cursor.clearSelection();
    cursor.insertText(EditText(bytes, encoding));
    cursor.movePosition(QTextCursor::Start);
    edit.setTextCursor(cursor);
    edit.verticalScrollBar()->setValue(0);
    edit.setFocus();
}

std::optional<TextEncoding> LoadTextFile(QPlainTextEdit& edit, const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    const std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
    const TextEncoding encoding = DetectEncoding(view);
    InsertFileText(edit, view, encoding);
    return encoding;
}

std::vector<std::string> TextLines(const QPlainTextEdit& edit) {
    std::vector<std::string> lines;
    const QTextDocument* document = edit.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const bool last = !block.next().isValid();
        if (last && block.text().isEmpty()) break;
        lines.push_back(block.text().toStdString());
    }
    return lines;
}

FileWriteResult SaveTextFile(const std::string& path, TextWindow& window) {
    TextWindowRecord* record = window.Record();
    if (record == nullptr || window.Edit() == nullptr) return {};

    std::string text;
    for (const std::string& line : TextLines(*window.Edit())) {
        text += line;
        text += "\r\n";
    }
    const std::string bytes = EncodeText(text, record->encoding);

    SetStatusText(QStringLiteral("Saving data into %1")
                      .arg(QString::fromStdString(FileNameOf(path, true))));
    const FileWriteResult result = WriteFileAtomically(QString::fromStdString(path), {bytes});
    // Only a file written becomes the window's: its title, the next Save and the map windows of
    // the page all follow the path.
    if (result.ok) {
        record->path = path;
        window.SetModified(false);
    }
    SetStatusText(QString());
    return result;
}

std::optional<std::string> SaveHtmlFileDialog(QWidget* owner, const std::string& initialName,
                                               bool overwritePrompt) {
    FileDialogRequest request;
    request.owner = owner;
    request.title = QStringLiteral("Save Html File");
    request.filters = {FileFilter{QStringLiteral("Html File(*.htm,*.html)"), QStringLiteral("*.htm;*.html")}};
    request.defaultExtension = QStringLiteral("htm");
    request.initialPath = QString::fromStdString(initialName);
    request.overwritePrompt = overwritePrompt;
    const std::optional<QString> chosen = CurrentPrompts().SaveFile(request);
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    std::string path = chosen->toStdString();
    if (!ImageMap::HtmlFileFits(path)) {
        ReportSaveFailure(owner, path, QStringLiteral("The path is longer than %1 characters").arg(TextCapacity::Path));
        return std::nullopt;
    }
    return path;
}

void ReportSaveFailure(QWidget* owner, const std::string& path, const QString& reason) {
    CurrentPrompts().MessageBox(owner, QStringLiteral("Unable to save %1:\n%2").arg(QString::fromStdString(path), reason),
                                QStringLiteral("Save Html File"), PromptButtons::Ok, PromptIcon::Warning);
}

void EditPageLoader::LoadPage(const std::string& bytes) {
    InsertFileText(edit_, bytes, TextEncoding::Utf8);
}
