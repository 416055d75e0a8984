#include "dialogs/ImageFilePrompt.h"

#include "workspace/Prompts.h"

std::optional<QString> AskForImageFile(QWidget* owner, const std::string& startFolder)
{
    FileDialogRequest request;
    request.owner = owner;
    request.title = "Open Image File";
    request.filters = {{"Pictures (*.gif *.jpg *.jpeg *.jpe *.jfif *.png *.webp *.bmp)",
                        "*.gif;*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.webp;*.bmp"},
                       {"All files (*)", "*"}};
    request.initialFolder = QString::fromStdString(startFolder);
    request.defaultExtension = "gif";
    request.overwritePrompt = true;
    return CurrentPrompts().OpenFile(request);
}
