#pragma once
// The rows of a map's area list: one per area in the document's order, with its shape, its
// coordinates, HREF and ALT as text. It follows the document's change notices row by row, so
// a view over it only ever redraws what changed; a listener hears of each row change before
// and after it is made (a Qt model needs both).

#include <cstddef>
#include <string>
#include <vector>

#include "model/MapObserver.h"

class MapDocument;
struct MapArea;

struct AreaRow {
    std::string shape;   // "rect", "circle", "poly", "default"; empty for an area without one
    std::string coords;  // the numbers as the page's COORDS would hold them, comma-separated
    std::string href;
    std::string alt;

    friend bool operator==(const AreaRow&, const AreaRow&) = default;
};

AreaRow RowOf(const MapArea& area);

class AreaRowListener {
public:
    enum class Kind { Insert, Remove, Change, Move, Reset };
    virtual ~AreaRowListener() = default;
    // row is the row inserted, removed or changed; a Move takes row from to row to (its
    // place once the others have closed up).
    virtual void BeforeRows(Kind kind, size_t row, size_t to) = 0;
    virtual void AfterRows(Kind kind) = 0;
};

class AreaRowList : public MapObserver {
public:
    // Reads document's areas and follows its notices until destroyed; document must outlive it.
    explicit AreaRowList(MapDocument& document, AreaRowListener* listener = nullptr);
    ~AreaRowList() override;
    AreaRowList(const AreaRowList&) = delete;
    AreaRowList& operator=(const AreaRowList&) = delete;

    const std::vector<AreaRow>& Rows() const { return rows_; }

    void MapChanged(const MapChange& change) override;

private:
    void Before(AreaRowListener::Kind kind, size_t row, size_t to = 0);
    void After(AreaRowListener::Kind kind);

    MapDocument& document_;
    AreaRowListener* listener_;
    std::vector<AreaRow> rows_;
};
