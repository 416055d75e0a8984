#include "editor/EditHistory.h"

#include "model/MapDocument.h"

namespace {

// A change outside any step (none of the editor's own) still comes back with Undo.
const std::string kLoneChangeName = "Change";

}  // namespace

EditHistory::EditHistory(MapDocument& document) : document_(document)
{
    NoteWritten();
    document_.AddObserver(*this);
}

EditHistory::~EditHistory()
{
    document_.RemoveObserver(*this);
}

void EditHistory::BeginStep(const std::string& name)
{
    if (depth_++ == 0)
        open_ = Step{name, {}, nextId_++};
}

void EditHistory::EndStep()
{
    if (depth_ == 0 || --depth_ > 0)
        return;
    const bool cameBack = open_.changes.empty() && openTouched_;
    openTouched_ = false;
    if (!open_.changes.empty()) {
        done_.push_back(std::move(open_));
        undone_.clear();
    }
    open_ = Step{};
    // A step whose changes folded away (a drag let go where it began) leaves the map as it
    // was, which may be as it was written.
    if (cameBack)
        ShowWrittenState();
}

bool EditHistory::ContinueStep(const std::string& name)
{
    // A map written since the last step (its flag cleared) ends the run: the next step starts at
    // the written map, so that Undo comes back to it.
    if (depth_ > 0 || done_.empty() || !undone_.empty() || done_.back().name != name || !document_.Changed())
        return false;
    open_ = std::move(done_.back());
    done_.pop_back();
    depth_ = 1;
    return true;
}

void EditHistory::FoldInto(Step& step, const MapChange& change)
{
    if (change.kind == MapChange::Kind::Geometry && !step.changes.empty()) {
        MapChange& last = step.changes.back();
        if (last.kind == MapChange::Kind::Geometry && last.index == change.index) {
            last.after = change.after;
            // A drag that came back where it started changed nothing.
            if (last.after == last.before)
                step.changes.pop_back();
            return;
        }
    }
    step.changes.push_back(change);
}

void EditHistory::MapChanged(const MapChange& change)
{
    if (replaying_)
        return;
    if (change.leftWritten) {
        // Written inside a step, the map stood between two places; a step opened again (a run
        // of nudges) goes on from its own place, which then names another map.
        const bool betweenPlaces = depth_ > 0 && !open_.changes.empty();
        writtenPlace_ = betweenPlaces ? kNowhere : Place();
    }
    if (depth_ > 0) {
        FoldInto(open_, change);
        openTouched_ = true;
        return;
    }
    done_.push_back(Step{kLoneChangeName, {change}, nextId_++});
    undone_.clear();
}

void EditHistory::NoteWritten()
{
    if (!document_.Changed())
        writtenPlace_ = depth_ > 0 && !open_.changes.empty() ? kNowhere : Place();
}

void EditHistory::ShowWrittenState()
{
    document_.SetChangedSinceWritten(Place() != writtenPlace_);
}

void EditHistory::Undo()
{
    if (!CanUndo() || depth_ > 0)
        return;
    NoteWritten();
    Step step = std::move(done_.back());
    done_.pop_back();
    replaying_ = true;
    for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change)
        document_.Revert(*change);
    replaying_ = false;
    undone_.push_back(std::move(step));
    ShowWrittenState();
}

void EditHistory::Redo()
{
    if (!CanRedo() || depth_ > 0)
        return;
    NoteWritten();
    Step step = std::move(undone_.back());
    undone_.pop_back();
    replaying_ = true;
    for (const MapChange& change : step.changes)
        document_.Apply(change);
    replaying_ = false;
    done_.push_back(std::move(step));
    ShowWrittenState();
}
