/*
 * Chooses the Prompts object that puts questions to the user: the Qt one, unless a ScopedPrompts
 * has installed another. Each scope remembers the pointer it replaces and puts it back, so nested
 * scopes must end in reverse order.
 */
#include "app/Prompts.h"

#include "app/QtPrompts.h"

namespace {

Prompts* installedPrompts = nullptr;

}  // namespace

PromptAnswer Prompts::MessageBox(QWidget* owner, const QString& text, const QString& caption,
                                 PromptButtons buttons, PromptIcon icon) {
    MessageBoxRequest request;
    request.owner = owner;
    request.text = text;
    request.caption = caption;
    request.buttons = buttons;
    request.icon = icon;
    return MessageBox(request);
}

Prompts& CurrentPrompts() {
    static QtPrompts qtPrompts;
    return installedPrompts != nullptr ? *installedPrompts : qtPrompts;
}

ScopedPrompts::ScopedPrompts(Prompts& prompts) : previous_(installedPrompts) {
    // Only the address is kept, so prompts must outlive this scope.
    installedPrompts = &prompts;
}

ScopedPrompts::~ScopedPrompts() { installedPrompts = previous_; }
