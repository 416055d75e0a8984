/*
 * Stands in for the window around the editor, so that tests run without one. Calls from the editor
 * end in public fields that tests read directly: some add a line to a shared text log, some append
 * to a list of their own, and others overwrite the last value. Replies to the editor come from
 * fields a test sets beforehand. Nothing is reset here, so a test clears what it wants to count
 * afresh.
 */
#pragma once
// An EditorHost that only remembers what the editing logic asked of it, so tests can read the
// requests back in order.

#include <map>
#include <string>
#include <vector>

#include "editor/EditorHost.h"

struct ShownMessage {
    std::string text;
    std::string caption;
    MessageIcon icon;
    MessageButtons buttons;
};

class RecordingHost : public EditorHost {
public:
    void CaptureMouse() override
    {
        captured = true;
        log.push_back("capture");
    }
    void ReleaseMouse() override
    {
        captured = false;
        log.push_back("release");
    }
    void SetCursor(CursorKind kind) override
    {
        cursor = kind;
        // The entry ends in the enumerator's number, so it changes if CursorKind is reordered.
        log.push_back("cursor " + std::to_string(int(kind)));
    }
    void Invalidate(bool erase) override { log.push_back(erase ? "invalidate erase" : "invalidate"); }
    void UpdateNow() override { log.push_back("update"); }
    void SetStatusText(const std::string& text) override { status = text; }
    void ShowReadout(const ViewReadout& shown) override { readout = shown; }
    MessageAnswer ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                              MessageButtons buttons) override
    {
        messages.push_back(ShownMessage{text, caption, icon, buttons});
        // A message with just an OK button is answered Ok whatever the test has prepared; the
        // prepared answer serves the other button sets.
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : answer;
    }
    void SetScrollBar(ScrollAxis axis, const ScrollBarSetting& setting) override { bars[axis] = setting; }
    void ScrollContents(int dx, int dy) override { scrolled.push_back(Point{dx, dy}); }
    void SetTitle(const std::string& text) override { title = text; }
    void BringFrameToFront() override { log.push_back("front"); }
    void ShowFrame() override { log.push_back("show"); }
    void SetToolButtons(int toolNumber) override { toolButton = toolNumber; }
    void PostToSelf(PostedRequest request) override { posted.push_back(request); }
    std::optional<MapArea> EditAreaProperties(const MapArea& area) override
    {
        areaProperties.push_back(area);
        // The same prepared edit is returned for each call until the test changes it.
        return areaEdit;
    }
    void OpenMapProperties() override { ++mapProperties; }
    void OpenPopupMenu(Point clientPosition) override { popups.push_back(clientPosition); }

    // Compares whole entries, so "invalidate" does not match "invalidate erase". It tells neither
    // when nor how often the request came.
    bool Logged(const std::string& entry) const
    {
        for (const std::string& e : log)
            if (e == entry)
                return true;
        return false;
    }

    std::vector<std::string> log;
    bool captured = false;
    CursorKind cursor = CursorKind::Arrow;
    std::string status;
    ViewReadout readout;
    std::vector<ShownMessage> messages;
    MessageAnswer answer = MessageAnswer::Yes;
    // Holds the latest setting for each axis. Reading an axis that was never set with [] adds a
    // default entry.
    std::map<ScrollAxis, ScrollBarSetting> bars;
    std::vector<Point> scrolled;
    std::string title;
    int toolButton = 0;
    std::vector<PostedRequest> posted;
    std::vector<MapArea> areaProperties;  // the areas Area Properties was shown
    std::optional<MapArea> areaEdit;      // what the user accepts there; none cancels
    int mapProperties = 0;
    std::vector<Point> popups;
};
