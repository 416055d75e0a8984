#pragma once
// The vocabulary of the map window's scroll bars, shared by the scroll arithmetic and the
// window that shows the bars.

#include <cstdint>

enum class ScrollAxis { Horizontal, Vertical };

// What the user did to a scroll bar. LineBack/LineForward are left/up and right/down.
enum class ScrollAction {
    LineBack,
    LineForward,
    PageBack,
    PageForward,
    ThumbPosition,  // the thumb was let go at a position
    ThumbTrack,     // the thumb is being dragged: the view waits for the release
    EndScroll,      // the user let go of the bar
    Other,
};

// What one bar should show: range minimum..maximum (both included), page size, position.
// A disabled bar is shown greyed rather than hidden.
struct ScrollBarSetting {
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t page = 0;
    int32_t position = 0;
    bool enabled = true;

    friend bool operator==(const ScrollBarSetting&, const ScrollBarSetting&) = default;

    // A bar whose page covers its whole range has nothing to scroll and is hidden.
    bool Needed() const { return page <= maximum - minimum; }
};
