#pragma once
// The Open dialog for HTML pages, shared by the frame and the text windows.

#include <QString>
#include <optional>

class QWidget;
class Workspace;

// "Open HtmlFile", in the folder of the page or picture of the active map window; the path, or
// none when cancelled.
std::optional<QString> ChooseHtmlFile(Workspace& workspace, QWidget* owner);
