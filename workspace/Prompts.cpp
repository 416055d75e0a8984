/*
 * Gives the program one place to ask for prompts, and adds the helpers built on it.
 * CurrentPrompts() hands out the prompts a ScopedPrompts has installed, or a Qt set when there are
 * none. Nested ScopedPrompts must end in the reverse order of their making, since each puts back
 * the pointer it found.
 */
#include "workspace/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

#include "workspace/QtPrompts.h"

namespace {

Prompts* installedPrompts = nullptr;

}  // namespace

PromptAnswer Prompts::MessageBox(QWidget* owner, const QString& text, const QString& caption,
                                 PromptButtons buttons, PromptIcon icon)
{
    MessageBoxRequest request;
    request.owner = owner;
    request.text = text;
    request.caption = caption;
    request.buttons = buttons;
    request.icon = icon;
    return MessageBox(request);
}

Prompts& CurrentPrompts()
{
    static QtPrompts qtPrompts;
    return installedPrompts != nullptr ? *installedPrompts : qtPrompts;
}

ScopedPrompts::ScopedPrompts(Prompts& prompts) : previous_(installedPrompts)
{
    installedPrompts = &prompts;
}

ScopedPrompts::~ScopedPrompts()
{
    installedPrompts = previous_;
}

FileFilter HtmlFilesFilter()
{
    return {QCoreApplication::translate("Prompts", "HTML files (*.htm *.html)"),
            QStringLiteral("*.htm;*.html")};
}

int ShowDialogView(QDialog* view)
{
    if (view == nullptr)
        return 0;
    // A dialog must not finish with -1 of its own: that result brings up the error box below.
    const int result = CurrentPrompts().RunDialog(*view);
    if (result != -1)
        return result;
    MessageBoxRequest request;
    request.text = QCoreApplication::translate("Prompts", "Unable to display view");
    request.caption = QCoreApplication::translate("Prompts", "System Error");
    request.icon = PromptIcon::Error;
    request.systemModal = true;
    CurrentPrompts().MessageBox(request);
    return 0;
}

void OpenInBrowser(const QString& text)
{
    // A bare name such as "zonwr.html" is taken as a file under the current folder, not as a host.
    CurrentPrompts().OpenUrl(QUrl::fromUserInput(text, QDir::currentPath(), QUrl::AssumeLocalFile));
}
