/*
 * Builds an open request with a picture filter and a catch-all one and passes the answer of the
 * current prompts straight back.
 */
#include "dialogs/ImageFilePrompt.h"

#include <QCoreApplication>

#include "workspace/Prompts.h"

std::optional<QString> AskForImageFile(QWidget* owner, const std::string& startFolder)
{
    FileDialogRequest request;
    request.owner = owner;
    request.title = QCoreApplication::translate("ImageFilePrompt", "Open Image File");
    // The extensions stand in both the translated caption and the pattern, so a new picture type
    // must be added twice.
    request.filters = {
        {QCoreApplication::translate("ImageFilePrompt",
                                     "Pictures (*.gif *.jpg *.jpeg *.jpe *.jfif *.png *.webp *.bmp)"),
         "*.gif;*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.webp;*.bmp"},
        {QCoreApplication::translate("ImageFilePrompt", "All files (*)"), "*"}};
    request.initialFolder = QString::fromStdString(startFolder);
    request.defaultExtension = "gif";
    request.overwritePrompt = true;
    return CurrentPrompts().OpenFile(request);
}
