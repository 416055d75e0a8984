#include "dialogs/ImageFilePrompt.h"

#include "app/Prompts.h"

std::optional<QString> AskForImageFile(QWidget* owner) {
    FileDialogRequest request;
    request.owner = owner;
    request.title = "Open Image File";
    // BMP pictures open too when their name is typed in.
    request.filters = {{"GIF File(*.gif)", "*.gif"}, {"JPEG File(*.jpg)", "*.jpg"}};
    request.defaultExtension = "gif";
    request.overwritePrompt = true;
    return CurrentPrompts().OpenFile(request);
}
