// Undo and redo against the map as it was last written: coming back to that place in the history
// shows the map as unchanged again, leaving it as changed, whichever way the history is walked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/EditHistory.h"
#include "model/MapDocument.h"
#include "model/MapObserver.h"

namespace {

// Each letter is one thing a user or a writer does:
//   a  draw an area (one step)
//   g  drag the first area away and back again, let go where it began (a step that folds away)
//   n  nudge the first area by a pixel, joining the run of nudges before it when it can
//   w  the map is written (to its page, the clipboard or a new page): the writers clear the flag
//   u  undo, r  redo
class Script {
public:
    Script() : history(document) {}

    // The document's flag after each letter: '*' changed, '.' as written.
    std::string Run(const std::string& letters)
    {
        std::string flags;
        for (char letter : letters) {
            Do(letter);
            flags += document.Changed() ? '*' : '.';
        }
        return flags;
    }

    MapDocument document;
    EditHistory history;

private:
    MapArea Rectangle(int left) const
    {
        MapArea area;
        area.shape = AreaShape::Rect;
        area.bounds = Rect{left, 10, left + 20, 30};
        return area;
    }
    MapArea FirstMovedBy(int dx) const
    {
        MapArea moved = document.Map().Areas()[0];
        moved.bounds =
            Rect{moved.bounds.left + dx, moved.bounds.top, moved.bounds.right + dx, moved.bounds.bottom};
        return moved;
    }
    void Do(char letter)
    {
        switch (letter) {
        case 'a':
            history.BeginStep("Draw Area");
            document.AppendArea(Rectangle(10 + 30 * document.Map().AreaCount()));
            history.EndStep();
            break;
        case 'g': {
            const MapArea start = document.Map().Areas()[0];
            history.BeginStep("Move Area");
            document.SetGeometry(0, FirstMovedBy(7));
            document.SetGeometry(0, start);
            history.EndStep();
            break;
        }
        case 'n':
            if (!history.ContinueStep("Nudge Area"))
                history.BeginStep("Nudge Area");
            document.SetGeometry(0, FirstMovedBy(1));
            history.EndStep();
            break;
        case 'w': document.Record().changedSinceWritten = false; break;
        case 'u': history.Undo(); break;
        case 'r': history.Redo(); break;
        default: FAIL() << "no such letter " << letter;
        }
    }
};

TEST(WrittenState, UndoAndRedoShowTheMapChangedOnlyAwayFromWhereItWasLastWritten)
{
    const struct {
        const char* what;
        const char* letters;
        const char* flags;
    } cases[] = {
        {"a map as its page holds it, undone back to it and redone away", "aauurruu", "***.***."},
        {"written after two steps, then walked around that place", "aawauuurr", "**.*.***."},
        {"written after an undo: redo leaves the written map, undo comes back", "aauwrur", "***.*.*"},
        {"a new step after undoing past the written place forgets it", "aawuuaur", "**.*****"},
        {"a drag let go where it began keeps the map as written", "awg", "*.."},
        {"a drag let go where it began is no way back to an earlier write", "ag", "**"},
        {"a write ends a run of nudges: undo comes back to the written map", "anwnur", "**.*.*"},
        {"the run before the write is undone by a step of its own", "anwnuu", "**.*.*"},
        {"undo with nothing to undo keeps the map as written", "uwu", "..."},
    };
    for (const auto& c : cases) {
        Script script;
        EXPECT_EQ(script.Run(c.letters), c.flags) << c.what << " (" << c.letters << ")";
    }
}

// The window's "*" follows an observer's notice, which comes when the flag turns without a change
// being reported: once, as the undo reaches the written map, and never while it stays.
TEST(WrittenState, ObserversAreToldWhenAnUndoReachesTheWrittenMap)
{
    struct Watcher : MapObserver {
        explicit Watcher(const MapDocument& d) : document(d) {}
        void MapChanged(const MapChange&) override {}
        void WrittenStateChanged() override { told.push_back(document.Changed()); }
        const MapDocument& document;
        std::vector<bool> told;
    };
    Script script;
    Watcher watcher(script.document);
    script.document.AddObserver(watcher);
    script.Run("aau");
    EXPECT_TRUE(watcher.told.empty()) << "still changed: nothing to tell beyond the changes";
    script.Run("u");
    EXPECT_EQ(watcher.told, std::vector<bool>{false});
    script.Run("r");
    EXPECT_EQ(watcher.told, std::vector<bool>{false}) << "the redo's change itself shows the map changed";
    script.document.RemoveObserver(watcher);
}

}  // namespace
