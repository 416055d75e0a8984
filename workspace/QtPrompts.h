#pragma once
// The prompts of the running program: QMessageBox, QFileDialog, QDialog::exec, and the desktop's web
// browser for addresses.

#include "workspace/Prompts.h"

class QtPrompts : public Prompts {
public:
    using Prompts::MessageBox;
    PromptAnswer MessageBox(const MessageBoxRequest& request) override;
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;
    int RunDialog(QDialog& dialog) override;
    bool OpenUrl(const QUrl& url) override;
};
