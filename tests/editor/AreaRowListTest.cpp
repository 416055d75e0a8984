// The area list's rows against the document: whatever sequence of edits and undos the map
// goes through, the rows are the document's areas, in its order, and a listener hears each
// row change in a shape a table view can follow (its row count after each notice is the
// list's).

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "editor/AreaOrder.h"
#include "editor/AreaRowList.h"
#include "editor/EditHistory.h"
#include "model/MapDocument.h"

namespace {

// The expected rows are built afresh from the document through RowOf. RowOf itself is checked
// against written-out values in RowShowsShapeCoordinatesHrefAndAlt.
std::vector<AreaRow> RowsOf(const MapDocument& document)
{
    std::vector<AreaRow> rows;
    for (const MapArea& area : document.Map().Areas())
        rows.push_back(RowOf(area));
    return rows;
}

// Keeps its own count of rows from the notices alone, as a view does.
class CountingListener : public AreaRowListener {
public:
    explicit CountingListener(size_t rows) : rows_(rows) {}
    void BeforeRows(Kind kind, size_t row, size_t to) override
    {
        EXPECT_FALSE(open_) << "a notice began inside another";
        open_ = true;
        kind_ = kind;
        switch (kind) {
        // An insert may name the row just past the last one, which is how an area is appended. The
        // other kinds need a row that exists.
        case Kind::Insert: EXPECT_LE(row, rows_); break;
        case Kind::Remove:
        case Kind::Change: EXPECT_LT(row, rows_); break;
        case Kind::Move:
            EXPECT_LT(row, rows_);
            EXPECT_LT(to, rows_);
            // Moving an area to its own place changes nothing, so it must not be announced as a
            // move.
            EXPECT_NE(row, to);
            break;
        case Kind::Reset: break;
        }
    }
    void AfterRows(Kind kind) override
    {
        EXPECT_TRUE(open_);
        // A notice must close with the kind it opened with, since the count below is adjusted by
        // the closing kind.
        EXPECT_EQ(kind, kind_);
        open_ = false;
        if (kind == Kind::Insert)
            ++rows_;
        if (kind == Kind::Remove)
            --rows_;
        // A reset tells nothing of the count: the view reads it again.
        if (kind == Kind::Reset && list != nullptr)
            rows_ = list->Rows().size();
    }
    size_t Rows() const { return rows_; }
    // Set after construction, because the list takes its listener in its own constructor. Until
    // then it is null, and a reset leaves the count as it was.
    const AreaRowList* list = nullptr;

private:
    size_t rows_;
    Kind kind_ = Kind::Reset;
    bool open_ = false;
};

MapArea RandomArea(std::mt19937& random)
{
    std::uniform_int_distribution<int32_t> coord(0, 500);
    MapArea area;
    switch (random() % 4) {
    case 0: area.shape = AreaShape::Rect; break;
    case 1: area.shape = AreaShape::Circle; break;
    case 2: area.shape = AreaShape::Poly; break;
    default: area.shape = AreaShape::Default; break;
    }
    const int32_t x = coord(random), y = coord(random);
    // The added 1 keeps both sides at 1 or more, up to 101, so no random area is empty.
    area.bounds = Rect{x, y, x + 1 + coord(random) / 5, y + 1 + coord(random) / 5};
    if (area.shape == AreaShape::Poly)
        area.points = {{x, y}, {x + 10, y}, {x + 5, y + 9}};
    area.SetUrl("page" + std::to_string(coord(random)) + ".htm");
    area.SetAlt("alt " + std::to_string(coord(random)));
    return area;
}

TEST(AreaRowListTest, RowsFollowRandomEditsAndUndos)
{
    // The seeds are fixed, so the seed and step in a failure message are enough to replay it.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        MapDocument document;
        // These three areas go in before the history exists, so undoing can never take them away.
        // That is why exactly three rows remain at the end.
        for (int i = 0; i < 3; ++i)
            document.AppendArea(RandomArea(random));
        EditHistory history(document);
        CountingListener listener(document.Map().Areas().size());
        AreaRowList list(document, &listener);
        listener.list = &list;
        ASSERT_EQ(list.Rows(), RowsOf(document));
        for (int step = 0; step < 60; ++step) {
            const size_t count = document.Map().Areas().size();
            // The guard avoids a remainder by zero. On an empty map the edits below are still
            // called with index 0, which the document has to accept without upsetting the rows.
            const size_t at = count == 0 ? 0 : random() % count;
            history.BeginStep("edit");
            // Inserting has two of the nine numbers so that the map tends to grow. Clearing comes
            // up in about one step of 45, and the default leaves the step empty on purpose.
            switch (random() % 9) {
            case 0:
            case 1: document.InsertArea(random() % (count + 1), RandomArea(random)); break;
            case 2: document.RemoveArea(at); break;
            case 3: document.MoveArea(at, count == 0 ? 0 : random() % count); break;
            case 4: document.SetGeometry(at, RandomArea(random)); break;
            case 5: document.SetLinks(at, RandomArea(random)); break;
            case 6:
                if (random() % 5 == 0)
                    document.ClearAreas();
                break;
            default: break;
            }
            // The step is closed before the undo or redo, so those act on whole steps.
            history.EndStep();
            if (random() % 4 == 0 && history.CanUndo())
                history.Undo();
            else if (random() % 6 == 0 && history.CanRedo())
                history.Redo();
            // Checked after each step, and stopping at the first mismatch, so that a later change
            // cannot hide the one that went wrong.
            ASSERT_EQ(list.Rows(), RowsOf(document)) << "seed " << seed << ", step " << step;
            ASSERT_EQ(listener.Rows(), list.Rows().size()) << "seed " << seed << ", step " << step;
        }
        while (history.CanUndo())
            history.Undo();
        EXPECT_EQ(list.Rows(), RowsOf(document)) << "seed " << seed << " undone to the start";
        EXPECT_EQ(list.Rows().size(), 3u);
    }
}

// What each shape's row shows: the numbers a page's COORDS would hold.
TEST(AreaRowListTest, RowShowsShapeCoordinatesHrefAndAlt)
{
    const struct {
        AreaShape shape;
        Rect bounds;
        std::vector<Point> points;
        AreaRow want;
    } cases[] = {
        {AreaShape::Rect, {10, 20, 30, 40}, {}, {"rect", "10,20,30,40", "a.htm", "A"}},
        {AreaShape::Circle, {10, 10, 30, 30}, {}, {"circle", "20,20,10", "a.htm", "A"}},
        {AreaShape::Poly, {}, {{1, 2}, {3, 4}, {5, 6}}, {"poly", "1,2,3,4,5,6", "a.htm", "A"}},
        {AreaShape::Default, {}, {}, {"default", "", "a.htm", "A"}},
    };
    // A circle's row is worked out from its bounds: 10,10,30,30 gives the centre 20,20 and the
    // radius 10. A polygon lists its points instead, and a default area has no coordinates.
    for (const auto& c : cases) {
        MapArea area;
        area.shape = c.shape;
        area.bounds = c.bounds;
        area.points = c.points;
        area.SetUrl("a.htm");
        area.SetAlt("A");
        EXPECT_EQ(RowOf(area), c.want) << c.want.shape << ": have " << RowOf(area).coords;
    }
}

class AreaOrderTest : public EditorFixture {
protected:
    void SetUp() override { LoadPicture(300, 200); }
};

// Move Up and Move Down: one named step each, the selection going with its area, nothing at
// the ends of the list.
TEST_F(AreaOrderTest, MovesTheSelectedAreaOnePlaceAsOneStep)
{
    for (const char* url : {"a", "b", "c"}) {
        // The areas share the same bounds, so only their URLs tell them apart; order() joins those
        // into one string such as "abc".
        MapArea area = MakeArea(AreaShape::Rect, {10, 10, 50, 50});
        area.SetUrl(url);
        document.AppendArea(area);
    }
    auto order = [this] {
        std::string urls;
        for (const MapArea& area : Areas())
            urls += std::string(area.GetUrl().view());
        return urls;
    };
    editor->ChooseArea(0);
    // The first area cannot go up. The refusal must leave no step behind, or the three undos at
    // the end would not cover exactly the three moves that succeeded.
    EXPECT_FALSE(MoveSelectedArea(*editor, -1));
    EXPECT_EQ(order(), "abc");
    ASSERT_TRUE(MoveSelectedArea(*editor, +1));
    EXPECT_EQ(order(), "bac");
    EXPECT_EQ(State().chosen, 1);
    EXPECT_EQ(editor->History().UndoName(), kMoveDownStepName);
    // The second move down brings "a" to the last place, so the next one is refused.
    ASSERT_TRUE(MoveSelectedArea(*editor, +1));
    EXPECT_EQ(order(), "bca");
    EXPECT_FALSE(MoveSelectedArea(*editor, +1));
    ASSERT_TRUE(MoveSelectedArea(*editor, -1));
    EXPECT_EQ(order(), "bac");
    EXPECT_EQ(editor->History().UndoName(), kMoveUpStepName);
    editor->Undo();
    EXPECT_EQ(order(), "bca");
    editor->Undo();
    editor->Undo();
    EXPECT_EQ(order(), "abc");
    // Undoing the moves carries the selection back with its area, from place 1 to 0.
    EXPECT_EQ(State().chosen, 0);
}

}  // namespace
