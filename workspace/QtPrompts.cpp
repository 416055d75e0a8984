/*
 * Turns the program's prompt requests into Qt dialogs and Qt's results back into the program's
 * answers. MessageBox maps the buttons and the icon on the way in, and AnswerOf maps the result on
 * the way out. OpenFile and SaveFile share RunFileDialog and differ only in the accept mode. The
 * dialogs run modally inside the call, so these methods return once the user is done; OpenUrl
 * hands its address to the browser code instead.
 */
#include "workspace/QtPrompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "workspace/SystemDesktop.h"
#include "workspace/WebBrowser.h"

namespace {

QMessageBox::StandardButtons ButtonsOf(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok: return QMessageBox::Ok;
    case PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enum; a new enumerator needs its own case, or its box
    // shows a lone OK.
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::None: return QMessageBox::NoIcon;
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A box closed with Escape or its close button answers Cancel where there is one, else its
// first button, as a Windows message box does.
PromptAnswer AnswerOf(int button, PromptButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return PromptAnswer::Ok;
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Retry: return PromptAnswer::Retry;
    case QMessageBox::Cancel: return PromptAnswer::Cancel;
    default: break;
    }
    // The result named none of the buttons above, so the set that was offered decides. A Yes/No
    // box has no Cancel and counts as No; the three sets that do have one count as Cancel.
    switch (buttons) {
    case PromptButtons::Ok: return PromptAnswer::Ok;
    case PromptButtons::YesNo: return PromptAnswer::No;
    default: return PromptAnswer::Cancel;
    }
}

// A name whose own parentheses list its patterns as Qt reads them ("HTML files (*.htm *.html)")
// is shown as it is; any other gets Qt's list after it.
QStringList NameFiltersOf(const QList<FileFilter>& filters)
{
    QStringList list;
    for (const FileFilter& filter : filters) {
        // "*.htm;*.html" becomes "(*.htm *.html)". The name "HTML files (*.htm *.html)" ends with
        // just that and stays; "Html File(*.htm,*.html)" does not, its comma being no separator to
        // Qt, and gets the list added.
        const QString patterns =
            QLatin1Char('(') +
            filter.patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' ')) +
            QLatin1Char(')');
        // Qt takes the patterns from the name's last parenthesised part.
        if (filter.name.endsWith(patterns))
            list << filter.name;
        else
            list << filter.name + QLatin1Char(' ') + patterns;
    }
    return list;
}

std::optional<QString> RunFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(request.owner, request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(NameFiltersOf(request.filters));
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // Qt asks before overwriting unless told not to, so only the refusal has to be set.
    if (mode == QFileDialog::AcceptSave && !request.overwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.initialFolder.isEmpty())
        dialog.setDirectory(request.initialFolder);
    // Comes after the folder on purpose: a full path here moves the dialog to its own folder,
    // while a bare name stays in the folder just set.
    if (!request.initialPath.isEmpty())
        dialog.selectFile(request.initialPath);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog without a usable name counts as cancelled, so callers never get an empty
    // path.
    if (files.isEmpty() || files.first().isEmpty())
        return std::nullopt;
    return files.first();
}

}  // namespace

PromptAnswer QtPrompts::MessageBox(const MessageBoxRequest& request)
{
    QMessageBox box(IconOf(request.icon), request.caption, request.text, ButtonsOf(request.buttons),
                    request.owner);
    if (request.systemModal || request.owner == nullptr)
        box.setWindowModality(Qt::ApplicationModal);
    return AnswerOf(box.exec(), request.buttons);
}

std::optional<QString> QtPrompts::OpenFile(const FileDialogRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPrompts::SaveFile(const FileDialogRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptSave);
}

int QtPrompts::RunDialog(QDialog& dialog)
{
    return dialog.exec();
}

bool QtPrompts::OpenUrl(const QUrl& url)
{
    return OpenInWebBrowser(url, SystemDesktop());
}
