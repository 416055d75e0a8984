#pragma once
// Everything the editing logic asks of its window. The Qt map window implements it; tests
// give the logic a recording one. The logic never reaches the window any other way.

#include <optional>
#include <string>

#include "editor/CursorKind.h"
#include "editor/ScrollTypes.h"
#include "editor/ViewReadout.h"
#include "platform/Geometry.h"

#include "model/MapArea.h"

enum class MessageIcon { Error, Question, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Work the window does later, once the event it is handling is done, in the order asked.
enum class PostedRequest { CopyArea, PasteArea };

class EditorHost {
public:
    virtual ~EditorHost() = default;

    // Keeps every mouse event for this window until released, even outside it.
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    virtual void SetCursor(CursorKind kind) = 0;

    // Schedules a repaint of the whole client area; erase paints the background first.
    virtual void Invalidate(bool erase) = 0;
    // Paints what is pending at once.
    virtual void UpdateNow() = 0;

    virtual void SetStatusText(const std::string& text) = 0;
    // The status line's view panes (zoom, pointer position, size being shaped); sent when one
    // of them changes.
    virtual void ShowReadout(const ViewReadout& readout) = 0;
    virtual MessageAnswer ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                                      MessageButtons buttons) = 0;

    virtual void SetScrollBar(ScrollAxis axis, const ScrollBarSetting& setting) = 0;
    // Moves what the client area shows by (dx, dy) pixels and repaints the uncovered part.
    virtual void ScrollContents(int dx, int dy) = 0;

    virtual void SetTitle(const std::string& title) = 0;
    // After a picture is opened from the menu: the frame comes to the front.
    virtual void BringFrameToFront() = 0;
    // After a dropped picture: the frame is shown.
    virtual void ShowFrame() = 0;
    // Checks the toolbar's button of tool 1 (rectangle), 2 (circle) or 3 (polygon).
    virtual void SetToolButtons(int toolNumber) = 0;

    virtual void PostToSelf(PostedRequest request) = 0;
    // Modal dialogs and the popup; each returns when the user is done with it. Area Properties
    // shows area's link attributes and answers them as accepted, none when cancelled.
    virtual std::optional<MapArea> EditAreaProperties(const MapArea& area) = 0;
    virtual void OpenMapProperties() = 0;
    // Shows the menu (AreaPopupItems) at a client position; the chosen item comes back as a
    // command.
    virtual void OpenPopupMenu(Point clientPosition) = 0;
};
