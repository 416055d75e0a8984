#pragma once
// One random user event for an editor: moves, presses (some with Ctrl), releases, right presses,
// tool switches, deletes, copies, pastes and scrolling, at points reaching past the picture.

#include <random>

#include "editor/EditorCommands.h"
#include "editor/MapEditor.h"

inline void RandomGesture(MapEditor& editor, std::mt19937& rng, bool& leftDown, int width, int height)
{
    const auto coordinate = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(rng);
    };
    const Point p{coordinate(-15, width + 15), coordinate(-15, height + 15)};
    switch (coordinate(0, 15)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4: editor.MouseMove(p, leftDown); break;
    case 5:
    case 6:
        if (!leftDown) {
            editor.LeftButtonDown(p, coordinate(0, 4) == 0);
            leftDown = true;
        }
        break;
    case 7:
    case 8:
        if (leftDown) {
            editor.LeftButtonUp(p);
            leftDown = false;
        }
        break;
    case 9: editor.RightButtonDown(p); break;
    case 10: editor.Command(CMD_SELECT_TOOL, coordinate(0, 2)); break;
    case 11: editor.DeleteKeyUp(); break;
    case 12: editor.CopyRequested(); break;
    case 13: editor.PasteRequested(); break;
    case 14: editor.Command(CMD_POPUP_DELETE); break;
    case 15:
        editor.Scroll(coordinate(0, 1) == 0 ? ScrollAxis::Horizontal : ScrollAxis::Vertical,
                      ScrollAction(coordinate(0, 7)), p.x);
        break;
    }
}
