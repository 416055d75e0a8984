#pragma once
// The scroll arithmetic of a map window: positions, ranges, line and page steps, the stop at
// the picture's far edge, and the one-line auto-scroll while a drag leaves the window. It
// keeps its numbers in the window's MapWindowState and tells the window what the bars show.

#include <optional>

#include "editor/ScrollTypes.h"
#include "platform/Geometry.h"

struct MapWindowState;
class EditorHost;

class MapScroller {
public:
    static constexpr int kLineStep = 5;
    static constexpr int kPageStep = 50;

    MapScroller(MapWindowState& state, EditorHost& host) : state_(state), host_(host) {}

    // Before every picture load: everything at 0, both bars disabled at range 0..0.
    void Reset();

    // A new client size. pictureBounds is none while no picture is loaded.
    void Resize(int clientWidth, int clientHeight, const std::optional<Rect>& pictureBounds);

    // thumbPosition is used by ScrollAction::ThumbPosition only.
    void Scroll(ScrollAxis axis, ScrollAction action, int thumbPosition = 0);

    // One line step towards a client point outside the client area; nothing while it is inside.
    void AutoScroll(Point clientPoint);

    // Scrolls as little as it takes to bring box (content coordinates) into the client along each
    // axis; along an axis where the box is larger than the client, until the client lies within
    // it. A box already in view scrolls nothing.
    void ScrollToShow(const Rect& box);

private:
    int& PositionOf(ScrollAxis axis);
    int MaximumOf(ScrollAxis axis) const;
    int ClientExtentOf(ScrollAxis axis) const;
    void ShowBar(ScrollAxis axis);

    MapWindowState& state_;
    EditorHost& host_;
};
