#pragma once
// A host for the editing core that shows nothing and answers every question with OK: the
// benchmarks measure the editor's own work.

#include <optional>
#include <string>

#include "editor/EditorHost.h"
#include "model/MapArea.h"

class SilentHost : public EditorHost {
public:
    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    void SetCursor(CursorKind) override {}
    void ShowReadout(const ViewReadout&) override {}
    void Invalidate(bool) override {}
    void UpdateNow() override {}
    void SetStatusText(const std::string&) override {}
    MessageAnswer ShowMessage(const std::string&, const std::string&, MessageIcon, MessageButtons) override
    {
        return MessageAnswer::Ok;
    }
    void SetScrollBar(ScrollAxis, const ScrollBarSetting&) override {}
    void ScrollContents(int, int) override {}
    void SetTitle(const std::string&) override {}
    void BringFrameToFront() override {}
    void ShowFrame() override {}
    void SetToolButtons(int) override {}
    void PostToSelf(PostedRequest) override {}
    std::optional<MapArea> EditAreaProperties(const MapArea&) override { return std::nullopt; }
    void OpenMapProperties() override {}
    void OpenPopupMenu(Point) override {}
};
