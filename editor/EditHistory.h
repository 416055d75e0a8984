#pragma once
// The undo and redo history of one map window: every change its document reports is filed
// under the step the editor has open (a gesture, a command, a dialog), and a step is undone
// or redone whole. Unlimited; it lives as long as its window.
//
// It also keeps the place in the history where the map stood as it was last written (to its
// page, the clipboard, a new page): undoing or redoing back to that place shows the map as
// unchanged again, and away from it as changed. Writers only clear the document's flag; the
// history learns of a write from the flag itself (before it moves, and from the first change
// after the write).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/MapChange.h"
#include "model/MapObserver.h"

class MapDocument;

class EditHistory : public MapObserver {
public:
    explicit EditHistory(MapDocument& document);
    ~EditHistory() override;
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // Changes from here to the matching EndStep form one step named name ("Move Area"). Steps
    // nest: an inner one joins the outer one and its name is not used. A step that changed
    // nothing is dropped; a new step forgets what could be redone.
    void BeginStep(const std::string& name);
    void EndStep();
    // Opens the last step done again, so that what follows up to EndStep joins it (a run of
    // nudges): only when it is named name, nothing is open, and nothing was undone and the map
    // not written since. False, with nothing opened, otherwise.
    bool ContinueStep(const std::string& name);

    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    // The name of the step Undo or Redo would take back or bring back; empty for none.
    std::string UndoName() const { return CanUndo() ? done_.back().name : std::string(); }
    std::string RedoName() const { return CanRedo() ? undone_.back().name : std::string(); }

    void Undo();
    void Redo();

    void MapChanged(const MapChange& change) override;

private:
    struct Step {
        std::string name;
        std::vector<MapChange> changes;
        uint64_t id = 0;  // names the map as this step leaves it; never reused
    };
    // Consecutive geometry changes of one area (the steps of a drag) become one change.
    static void FoldInto(Step& step, const MapChange& change);

    // Which map the history stands at: the last step done, kNoStep before the first.
    uint64_t Place() const { return done_.empty() ? kNoStep : done_.back().id; }
    // A map not changed since it was written is the one at the current place.
    void NoteWritten();
    // The document's flag as the place and the written place say.
    void ShowWrittenState();

    static constexpr uint64_t kNoStep = 0;
    // The map last written is at no place the history can reach (never written, written in
    // the middle of a step, or its place forgotten).
    static constexpr uint64_t kNowhere = UINT64_MAX;

    MapDocument& document_;
    std::vector<Step> done_;
    std::vector<Step> undone_;
    Step open_;
    uint64_t nextId_ = kNoStep + 1;
    uint64_t writtenPlace_ = kNowhere;
    int depth_ = 0;
    bool openTouched_ = false;  // a change came into the open step, even if it folded away
    bool replaying_ = false;
};
