#pragma once
// The "Open Image File" question, as the map window's "Open &Image File..." asks it.

#include <QString>
#include <optional>
#include <string>

class QWidget;

// The picture the user chose, or none when cancelled. The name field starts empty every time;
// the dialog opens in startFolder (FolderForDialogs of the map) when one is given.
std::optional<QString> AskForImageFile(QWidget* owner, const std::string& startFolder);
