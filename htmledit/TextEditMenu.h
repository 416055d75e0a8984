#pragma once
// The right-button menu of a text window's edit control. The control's own menu would edit the
// text behind the window's edit filter (a paste through it would leave the linked map's header
// unwritten); this one offers the window's "&Edit" commands, so every choice reaches the control
// the way the menu bar's items do. Greyed where the command cannot act on the text as it is.

#include <memory>
#include <optional>

class QMenu;
class QPlainTextEdit;
class QPoint;

// The menu as it would be shown now; each action carries its command number as data (an int).
std::unique_ptr<QMenu> BuildTextEditMenu(const QPlainTextEdit& edit);

// Shows the menu at `screenPos` and answers the command chosen, or none when it was dismissed
// (or the edit control went while it was up).
std::optional<int> RunTextEditMenu(QPlainTextEdit& edit, const QPoint& screenPos);
