/*
 * Plays the user for code that asks questions. Tests queue answers beforehand; each request is
 * recorded first, then takes the oldest answer from the queue of its kind, or a default when that
 * queue is empty. Message boxes, files and dialogs have separate queues, so order matters only
 * within a kind.
 */
#include "tests/support/ScriptedPrompts.h"

namespace {

PromptAnswer FirstButton(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok:
    case PromptButtons::OkCancel: return PromptAnswer::Ok;
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel: return PromptAnswer::Yes;
    case PromptButtons::RetryCancel: return PromptAnswer::Retry;
    }
    return PromptAnswer::Ok;
}

}  // namespace

ScriptedPrompts::ScriptedPrompts() : installed_(*this)
{
}

ScriptedPrompts::~ScriptedPrompts() = default;

void ScriptedPrompts::AnswerMessage(PromptAnswer answer)
{
    messageAnswers_.push_back(answer);
}

void ScriptedPrompts::AnswerFile(std::optional<QString> path)
{
    fileAnswers_.push_back({path.has_value(), path.value_or(QString())});
}

void ScriptedPrompts::AnswerDialog(std::function<void(QDialog&)> act)
{
    // An empty function in the queue means the dialog cannot be shown, so an empty act becomes one
    // that does nothing and the dialog ends as Rejected, not -1.
    if (!act)
        act = [](QDialog&) {};
    dialogActs_.push_back(std::move(act));
}

void ScriptedPrompts::FailDialog()
{
    dialogActs_.push_back(nullptr);
}

void ScriptedPrompts::ClearRecords()
{
    messages_.clear();
    files_.clear();
    dialogs_.clear();
    urls_.clear();
}

PromptAnswer ScriptedPrompts::MessageBox(const MessageBoxRequest& request)
{
    messages_.push_back(
        {request.owner, request.text, request.caption, request.buttons, request.icon, request.systemModal});
    if (messageAnswers_.empty())
        return FirstButton(request.buttons);
    const PromptAnswer answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::NextFile(FileDialogKind kind, const FileDialogRequest& request)
{
    files_.push_back({kind, request});
    if (fileAnswers_.empty())
        return std::nullopt;
    const FileAnswer answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    if (!answer.chosen)
        return std::nullopt;
    return answer.path;
}

std::optional<QString> ScriptedPrompts::OpenFile(const FileDialogRequest& request)
{
    return NextFile(FileDialogKind::Open, request);
}

std::optional<QString> ScriptedPrompts::SaveFile(const FileDialogRequest& request)
{
    return NextFile(FileDialogKind::Save, request);
}

int ScriptedPrompts::RunDialog(QDialog& dialog)
{
    dialogs_.push_back({QString::fromLatin1(dialog.metaObject()->className()), dialog.windowTitle()});
    if (dialogActs_.empty())
        return QDialog::Rejected;
    // The entry leaves the queue before it runs, so a dialog opened from inside act takes the next
    // entry and not this one again.
    std::function<void(QDialog&)> act = std::move(dialogActs_.front());
    dialogActs_.pop_front();
    if (!act)
        return -1;
    // Clears any result from an earlier run, so an act that calls neither accept() nor reject()
    // yields Rejected.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    act(dialog);
    dialog.hide();
    return dialog.result();
}

bool ScriptedPrompts::OpenUrl(const QUrl& url)
{
    urls_.push_back(url);
    return true;
}
