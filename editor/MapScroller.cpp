/*
 * Turns scroll bar actions, drag positions and boxes to reveal into new scroll positions, and has
 * the host move the contents and redraw its bars. Positions, ranges and client size live in the
 * shared MapWindowState, so nothing is cached here. Resize supplies the ranges that Scroll clamps
 * against, and until it has run with a picture, Scroll has nowhere to go. AutoScroll and
 * ScrollToShow only choose a step or target and leave the limits and the moving to Scroll.
 */
#include "editor/MapScroller.h"

#include <algorithm>
#include <cstdint>

#include "editor/EditorHost.h"
#include "editor/MapWindowState.h"

void MapScroller::Reset()
{
    state_.hScrollPos = 0;
    state_.hScrollMax = 0;
    state_.vScrollPos = 0;
    state_.vScrollMax = 0;
    const ScrollBarSetting disabled{0, 0, 0, 0, false};
    host_.SetScrollBar(ScrollAxis::Horizontal, disabled);
    host_.SetScrollBar(ScrollAxis::Vertical, disabled);
}

void MapScroller::Resize(int clientWidth, int clientHeight, const std::optional<Rect>& pictureBounds)
{
    state_.clientWidth = clientWidth;
    state_.clientHeight = clientHeight;
    // Without a picture only the client size is stored; positions, ranges and bars stay as they
    // were.
    if (!pictureBounds)
        return;
    const int width = pictureBounds->Width();
    const int height = pictureBounds->Height();
    state_.hScrollMax = width;
    state_.hScrollPos = std::min(state_.hScrollPos, width);
    state_.vScrollMax = height;
    state_.vScrollPos = std::min(state_.vScrollPos, height);
    // The sum of both dimensions decides, not each one: a client wider than the picture but
    // lower still shows the picture from its origin when the sum is large enough.
    if (clientWidth + clientHeight >= width + height) {
        // For example, a 900 x 300 client over an 800 x 400 picture gives 1200 on both sides and
        // goes back to the origin.
        state_.hScrollPos = 0;
        state_.vScrollPos = 0;
    }
    // The bars are set after the origin reset so that they show the position the view uses.
    ShowBar(ScrollAxis::Horizontal);
    ShowBar(ScrollAxis::Vertical);
    host_.Invalidate(false);
}

void MapScroller::Scroll(ScrollAxis axis, ScrollAction action, int thumbPosition)
{
    int& position = PositionOf(axis);
    int wanted = position;
    switch (action) {
    case ScrollAction::LineBack: wanted -= kLineStep; break;
    case ScrollAction::LineForward: wanted += kLineStep; break;
    case ScrollAction::PageBack: wanted -= kPageStep; break;
    case ScrollAction::PageForward: wanted += kPageStep; break;
    case ScrollAction::ThumbPosition: wanted = thumbPosition; break;
    case ScrollAction::EndScroll:
        if (axis == ScrollAxis::Vertical)
            host_.Invalidate(false);
        break;
    case ScrollAction::ThumbTrack:
    case ScrollAction::Other: break;
    }
    // EndScroll, ThumbTrack and Other leave wanted unchanged, so an in-range position returns
    // below without moving anything.
    const int maximum = MaximumOf(axis);
    wanted = std::clamp(wanted, 0, std::max(maximum, 0));
    if (wanted == position)
        return;
    // Keep the picture's far edge at the client's far edge rather than scrolling white in.
    if (maximum - wanted < ClientExtentOf(axis))
        wanted = std::max(maximum - ClientExtentOf(axis), 0);
    // With maximum 1000, client 300 and position 680, PageForward asks for 730, the far edge stop
    // makes it 700, and the contents shift by -20.
    const int moved = wanted - position;
    if (axis == ScrollAxis::Horizontal)
        host_.ScrollContents(-moved, 0);
    else
        host_.ScrollContents(0, -moved);
    // Must precede ShowBar, which reads the position back from the state this reference points
    // into.
    position = wanted;
    ShowBar(axis);
    if (axis == ScrollAxis::Vertical)
        host_.UpdateNow();
}

void MapScroller::AutoScroll(Point clientPoint)
{
    const Rect client{0, 0, state_.clientWidth, state_.clientHeight};
    if (client.Contains(clientPoint))
        return;
    // The first matching branch wins, so a pointer beyond a corner scrolls horizontally only.
    if (clientPoint.x >= client.right)
        Scroll(ScrollAxis::Horizontal, ScrollAction::LineForward);
    else if (clientPoint.x < client.left)
        Scroll(ScrollAxis::Horizontal, ScrollAction::LineBack);
    else if (clientPoint.y < client.top)
        Scroll(ScrollAxis::Vertical, ScrollAction::LineBack);
    else if (clientPoint.y >= client.bottom)
        Scroll(ScrollAxis::Vertical, ScrollAction::LineForward);
}

void MapScroller::ScrollToShow(const Rect& box)
{
    // Normalized first, because the clamps below need start <= end.
    const Rect shown = box.Normalized();
    for (ScrollAxis axis : {ScrollAxis::Horizontal, ScrollAxis::Vertical}) {
        const bool across = axis == ScrollAxis::Horizontal;
        // Computed in 64 bits so that end - extent cannot overflow for coordinates near the 32-bit
        // limits.
        const int64_t start = across ? shown.left : shown.top;
        const int64_t end = across ? shown.right : shown.bottom;
        const int64_t position = PositionOf(axis);
        const int64_t extent = ClientExtentOf(axis);
        // The nearest position whose view holds the box, or lies within it when it is larger.
        int64_t wanted = position;
        // A box at 400 to 450 with extent 300 and position 0 clamps to 150..400 and gives 150; the
        // other branch swaps the bounds because std::clamp needs the lower one first.
        if (end - start <= extent)
            wanted = std::clamp(position, end - extent, start);
        else
            wanted = std::clamp(position, start, end - extent);
        if (wanted != position)
            Scroll(axis, ScrollAction::ThumbPosition, int(std::clamp<int64_t>(wanted, 0, MaximumOf(axis))));
    }
}

int& MapScroller::PositionOf(ScrollAxis axis)
{
    return axis == ScrollAxis::Horizontal ? state_.hScrollPos : state_.vScrollPos;
}

int MapScroller::MaximumOf(ScrollAxis axis) const
{
    return axis == ScrollAxis::Horizontal ? state_.hScrollMax : state_.vScrollMax;
}

int MapScroller::ClientExtentOf(ScrollAxis axis) const
{
    return axis == ScrollAxis::Horizontal ? state_.clientWidth : state_.clientHeight;
}

void MapScroller::ShowBar(ScrollAxis axis)
{
    // The page is the client extent, so a 300 client over a 200 picture makes Needed() false.
    host_.SetScrollBar(axis,
                       ScrollBarSetting{0, MaximumOf(axis), ClientExtentOf(axis), PositionOf(axis), true});
}
