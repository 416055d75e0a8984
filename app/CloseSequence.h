#pragma once
// A close that may take several windows with it: "Close All", Exit, a text window (which takes
// the map windows of its page), a map window's close box. It asks "Save changes to map <name>?"
// for every changed map nothing else will write, runs each text window's closing exchange and
// question, and only once everything is answered closes the windows; a Cancel anywhere keeps
// every window open. Which question comes next is decided by NextCloseStep (model/ClosePlan).
//
// "Yes" to a map runs the map window's "Save Map To > File", which finishes in queued steps: the
// close waits for it and goes on only once the map is written, and stops when that save is
// cancelled or fails.

#include <QList>
#include <functional>

class ChildWindow;
class Workspace;

enum class CloseOutcome {
    Closed,   // every window of the close is gone
    Kept,     // the user cancelled (or another close is still waiting): the windows stay
    Waiting,  // waiting for a map's save; the close ends later, through ended
};

// Closes windows and those closing with them; with everyChild, every child of the frame,
// including those that open while the close runs (a new page written by a "Yes"). When the
// close has to wait, ended is called with true (closed) or false (kept) once it ends.
CloseOutcome CloseWindows(Workspace& workspace, const QList<ChildWindow*>& windows, bool everyChild,
                          std::function<void(bool closed)> ended = {});
