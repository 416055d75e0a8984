#pragma once
// The right-button menu of a map window: the three tools, Delete, Copy, Paste and Properties,
// with check marks and greyed items taken from the map window's current state. Built afresh for every
// press and gone once the user has chosen.

#include <memory>
#include <optional>

class QMenu;
class QPoint;
class QWidget;
struct MapWindowState;

// The menu as it would be shown now; each action carries its command number as data (an int).
std::unique_ptr<QMenu> BuildAreaPopupMenu(const MapWindowState& state, QWidget* owner);

// Shows the menu at `screenPos` (top-left corner there) and answers the command chosen, or none
// when the menu was dismissed.
std::optional<int> RunAreaPopupMenu(const MapWindowState& state, QWidget* owner, const QPoint& screenPos);
