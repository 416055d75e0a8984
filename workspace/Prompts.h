#pragma once
// The prompt layer: every message box, Open/Save file dialog and modal dialog of the program goes
// through the current Prompts, and so does handing an address to the desktop's browser. The
// program runs with the Qt implementation; tests install a scripted one that answers from a
// script and records what was asked.

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

class QDialog;
class QWidget;

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageBoxRequest {
    QWidget* owner = nullptr;  // none: owned by no window
    QString text;
    QString caption;
    PromptButtons buttons = PromptButtons::Ok;
    PromptIcon icon = PromptIcon::None;
    bool systemModal = false;  // blocks the whole program, not just its owner
};

// One entry of a file dialog's type list, e.g. {"Html File(*.htm,*.html)", "*.htm;*.html"}.
struct FileFilter {
    QString name;
    QString patterns;  // separated by ';'
};

// The HTML pages of every Open and Save dialog, their patterns named once (asked for each time: the
// name is in the user's language).
FileFilter HtmlFilesFilter();

struct FileDialogRequest {
    QWidget* owner = nullptr;
    QString title;
    QList<FileFilter> filters;
    QString defaultExtension;      // added to a typed name that has none, without the dot
    QString initialPath;           // empty: the name field starts empty
    QString initialFolder;         // the folder shown first; empty: the dialog's own choice
    bool overwritePrompt = false;  // Save: ask before replacing an existing file
};

class Prompts {
public:
    virtual ~Prompts() = default;

    virtual PromptAnswer MessageBox(const MessageBoxRequest& request) = 0;
    // The chosen path, or none when the user cancels.
    virtual std::optional<QString> OpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> SaveFile(const FileDialogRequest& request) = 0;
    // Runs the dialog modally and answers its result; -1 when it cannot be shown.
    virtual int RunDialog(QDialog& dialog) = 0;
    // Hands an address or a file to the desktop (browser, help viewer). The result is advisory.
    virtual bool OpenUrl(const QUrl& url) = 0;

    // Shorthand for the common case.
    PromptAnswer MessageBox(QWidget* owner, const QString& text, const QString& caption,
                            PromptButtons buttons = PromptButtons::Ok, PromptIcon icon = PromptIcon::None);
};

// The prompts in force: the installed ones, else the Qt implementation.
Prompts& CurrentPrompts();

// Installs prompts (not owned) for as long as the object lives; the previous ones come back after.
class ScopedPrompts {
public:
    explicit ScopedPrompts(Prompts& prompts);
    ~ScopedPrompts();
    ScopedPrompts(const ScopedPrompts&) = delete;
    ScopedPrompts& operator=(const ScopedPrompts&) = delete;

private:
    Prompts* previous_;
};

// Runs a dialog modally (owned by whatever parent it was given) and answers its result; 0 for
// none; "Unable to display view" / "System Error" and 0 when it cannot be shown.
int ShowDialogView(QDialog* view);

// Hands an address or a file path to the desktop; the result is not looked at.
void OpenInBrowser(const QString& text);
