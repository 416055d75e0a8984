/*
 * Builds the popup menu's items from the window state and the area clipboard, read anew on each
 * call. The current tool decides the check marks; the target and the clipboard decide what is
 * greyed.
 */
#include "editor/AreaPopupItems.h"

#include "editor/AreaClipboard.h"
#include "editor/EditorCommands.h"
#include "editor/MapWindowState.h"

namespace {

PopupMenuItem Item(const char* text, int command, bool checked, bool enabled)
{
    return PopupMenuItem{false, text, command, checked, enabled};
}

PopupMenuItem Separator()
{
    // The other fields keep their defaults, so a separator carries command 0 and no text.
    PopupMenuItem item;
    item.separator = true;
    return item;
}

}  // namespace

std::vector<PopupMenuItem> AreaPopupItems(const MapWindowState& state)
{
    const bool hasSelection = state.HasTarget();
    const bool canPaste = AreaClipboardContent() != nullptr;
    // Copy stays enabled without a target, since it can also take the area being drawn.
    return {
        Item("&Rectangle", CMD_POPUP_RECTANGLE, state.tool == AreaShape::Rect, true),
        Item("C&ircle", CMD_POPUP_CIRCLE, state.tool == AreaShape::Circle, true),
        Item("&Polygon", CMD_POPUP_POLYGON, state.tool == AreaShape::Poly, true),
        Separator(),
        Item("&Delete", CMD_POPUP_DELETE, false, hasSelection),
        Item("&Copy", CMD_POPUP_COPY, false, true),
        Item("P&aste", CMD_POPUP_PASTE, false, canPaste),
        Separator(),
        Item("Pr&operties", CMD_POPUP_PROPERTIES, false, true),
    };
}
