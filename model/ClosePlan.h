#pragma once
// What a close that takes several windows with it ("Close All", Exit, a text window closing the
// map windows of its page, a map window's own close box) asks before any window goes, and in
// which order. Nothing is closed until every question is answered, so a Cancel anywhere keeps
// every window. The windows are described here as plain values; the window layer fills them in,
// asks and acts, and asks again for the next step after each one, since a step may open a
// window (a new page) or write a map.

#include <cstddef>
#include <optional>
#include <vector>

// A map window the close takes with it.
struct ClosingMap {
    bool changed = false;   // changed since it was last written
    bool hasAreas = false;  // a map without areas cannot be written, so there is nothing to offer
    // The page (index into the pages) whose closing exchange writes this map into its text, when
    // that page closes with it; none when nothing writes the map as it closes.
    std::optional<size_t> writtenBy;
    bool answeredNo = false;  // the user chose to let it go unwritten
};

// A text window the close takes with it.
struct ClosingPage {
    // Its closing exchange ran and its own "Save changes?" was answered; cleared again when a map
    // was written into its text afterwards.
    bool prepared = false;
};

struct CloseStep {
    enum class Kind {
        AskMap,       // "Save changes to map <name>?" for maps[index]
        PreparePage,  // the closing exchange and the question of pages[index]
        CloseAll,     // every question is answered: the windows go
    };
    Kind kind = Kind::CloseAll;
    size_t index = 0;
    friend bool operator==(const CloseStep&, const CloseStep&) = default;
};

// The maps are asked about first, in the order given, each changed one with areas that was not
// answered No and that no page still to be prepared will write; then the pages are prepared in
// order. A map a page's exchange was to write but did not (the user kept the page's own map of
// that name) is asked about once that page is prepared.
CloseStep NextCloseStep(const std::vector<ClosingMap>& maps, const std::vector<ClosingPage>& pages);
