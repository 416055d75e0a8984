#pragma once
// What the map window's right-button menu shows right now: its items in order, with their
// check marks and greyed states. The window builds its real menu from this list afresh on
// every press that opens it.

#include <string>
#include <vector>

struct MapWindowState;

struct PopupMenuItem {
    bool separator = false;
    std::string text;  // with the '&' of its mnemonic
    int command = 0;   // a CMD_POPUP_ number
    bool checked = false;
    bool enabled = true;

    friend bool operator==(const PopupMenuItem&, const PopupMenuItem&) = default;
};

std::vector<PopupMenuItem> AreaPopupItems(const MapWindowState& state);
