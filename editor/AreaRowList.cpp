/*
 * Keeps a text copy of the document's areas, one row each. The constructor reads them all and
 * subscribes; from then on each change notice is turned into the matching change of the rows,
 * wrapped in a before and an after call to the listener. A notice that does not fit the rows leads
 * to a full reread.
 */
#include "editor/AreaRowList.h"

#include "model/HtmlMapWriter.h"
#include "model/MapDocument.h"

AreaRow RowOf(const MapArea& area)
{
    AreaRow row;
    row.shape = ShapeKeyword(area.shape);
    // The comma goes before each number but the first, giving "10,20,30,40" with none at the end.
    for (int32_t value : WrittenCoordinates(area)) {
        if (!row.coords.empty())
            row.coords += ',';
        row.coords += std::to_string(value);
    }
    row.href = std::string(area.GetUrl().view());
    row.alt = std::string(area.GetAlt().view());
    return row;
}

AreaRowList::AreaRowList(MapDocument& document, AreaRowListener* listener)
    : document_(document), listener_(listener)
{
    for (const MapArea& area : document.Map().Areas())
        rows_.push_back(RowOf(area));
    // Subscribed once the rows are filled, so the first notice meets a list that matches the
    // document.
    document_.AddObserver(*this);
}

AreaRowList::~AreaRowList()
{
    // The document outlives this list and must not go on notifying a destroyed observer.
    document_.RemoveObserver(*this);
}

void AreaRowList::Before(AreaRowListener::Kind kind, size_t row, size_t to)
{
    if (listener_ != nullptr)
        listener_->BeforeRows(kind, row, to);
}

void AreaRowList::After(AreaRowListener::Kind kind)
{
    if (listener_ != nullptr)
        listener_->AfterRows(kind);
}

// The document has already changed when this runs, while the rows still show the old state until
// after Before. In the switch, return means the notice is dealt with, and break leads to the full
// reread at the end.
void AreaRowList::MapChanged(const MapChange& change)
{
    using Kind = AreaRowListener::Kind;
    const auto& areas = document_.Map().Areas();
    switch (change.kind) {
    case MapChange::Kind::Inserted:
        // An index equal to the row count is allowed, as it appends; the area must already be in
        // the document.
        if (change.index > rows_.size() || change.index >= areas.size())
            break;
        Before(Kind::Insert, change.index);
        rows_.insert(rows_.begin() + std::ptrdiff_t(change.index), RowOf(areas[change.index]));
        After(Kind::Insert);
        return;
    case MapChange::Kind::Removed:
        if (change.index >= rows_.size())
            break;
        Before(Kind::Remove, change.index);
        rows_.erase(rows_.begin() + std::ptrdiff_t(change.index));
        After(Kind::Remove);
        return;
    case MapChange::Kind::Geometry:
    case MapChange::Kind::Links:
        if (change.index >= rows_.size() || change.index >= areas.size())
            break;
        Before(Kind::Change, change.index);
        rows_[change.index] = RowOf(areas[change.index]);
        After(Kind::Change);
        return;
    case MapChange::Kind::Moved: {
        // Both places are checked before Before is called, so the listener is not told of a move
        // that cannot be made.
        if (change.index >= rows_.size() || change.to >= rows_.size())
            break;
        Before(Kind::Move, change.index, change.to);
        AreaRow moved = std::move(rows_[change.index]);
        rows_.erase(rows_.begin() + std::ptrdiff_t(change.index));
        // The target counts places after the removal: moving row 0 of A B C D to 2 leaves B C D,
        // then gives B C A D.
        rows_.insert(rows_.begin() + std::ptrdiff_t(change.to), std::move(moved));
        After(Kind::Move);
        return;
    }
    // No row shows header data, so the listener hears nothing.
    case MapChange::Kind::Header: return;
    case MapChange::Kind::Cleared: break;
    }
    // A clear, or a notice the rows cannot follow one by one: read the list again.
    Before(Kind::Reset, 0);
    rows_.clear();
    for (const MapArea& area : areas)
        rows_.push_back(RowOf(area));
    After(Kind::Reset);
}
