#pragma once
// Prompts for tests: answers message boxes, file dialogs and modal dialogs from a script, in the
// order they are asked, and records everything that was asked. Unscripted, a message box answers
// its first button (as Enter would), a file dialog is cancelled and a modal dialog is rejected
// without being shown. Addresses handed to the desktop are recorded, never opened.
//
//   ScriptedPrompts prompts;            // installed for as long as it lives
//   prompts.AnswerFile(std::nullopt);   // the next Open/Save dialog is cancelled
//   ... run the code ...
//   EXPECT_EQ(prompts.Messages().size(), 0u);

#include <QDialog>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "workspace/Prompts.h"

class ScriptedPrompts : public Prompts {
public:
    struct AskedMessage {
        QWidget* owner;
        QString text;
        QString caption;
        PromptButtons buttons;
        PromptIcon icon;
        bool systemModal;
    };
    enum class FileDialogKind { Open, Save };
    struct AskedFile {
        FileDialogKind kind;
        FileDialogRequest request;
    };
    struct AskedDialog {
        QString className;  // the dialog's C++ class
        QString title;
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    // The next message box answers this.
    void AnswerMessage(PromptAnswer answer);
    // The next Open or Save dialog answers this path, or is cancelled with none.
    void AnswerFile(std::optional<QString> path);
    // The next modal dialog is shown (not run), handed to act, which may set its fields and call
    // accept() or reject(), then hidden; its result is the dialog's result.
    void AnswerDialog(std::function<void(QDialog&)> act);
    // The next modal dialog cannot be shown (RunDialog answers -1).
    void FailDialog();

    const std::vector<AskedMessage>& Messages() const { return messages_; }
    const std::vector<AskedFile>& Files() const { return files_; }
    const std::vector<AskedDialog>& Dialogs() const { return dialogs_; }
    const std::vector<QUrl>& OpenedUrls() const { return urls_; }
    // Forgets what was asked (the script stays).
    void ClearRecords();

    using Prompts::MessageBox;
    PromptAnswer MessageBox(const MessageBoxRequest& request) override;
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;
    int RunDialog(QDialog& dialog) override;
    bool OpenUrl(const QUrl& url) override;

private:
    std::optional<QString> NextFile(FileDialogKind kind, const FileDialogRequest& request);

    std::deque<PromptAnswer> messageAnswers_;
    struct FileAnswer {
        bool chosen;
        QString path;
    };
    std::deque<FileAnswer> fileAnswers_;
    std::deque<std::function<void(QDialog&)>> dialogActs_;  // an empty function: cannot be shown
    std::vector<AskedMessage> messages_;
    std::vector<AskedFile> files_;
    std::vector<AskedDialog> dialogs_;
    std::vector<QUrl> urls_;
    ScopedPrompts installed_;
};
