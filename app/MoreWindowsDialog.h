#pragma once
// "Select Window": the list behind the Window menu's "More Windows...", every open child by its
// title, the active one chosen at first.

#include <QStringList>
#include <optional>

class QWidget;

// The index of the title chosen, or none when cancelled.
std::optional<int> ChooseWindow(QWidget* owner, const QStringList& titles, int current);
