#pragma once
// The "Open Image File" question, as the map window's "Open &Image File..." asks it.

#include <QString>
#include <optional>

class QWidget;

// The picture the user chose, or none when cancelled. The name field starts empty every time.
std::optional<QString> AskForImageFile(QWidget* owner);
