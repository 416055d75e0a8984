// The map document: every change goes through it, is reported with what it replaced, marks the
// map as changed since written, and can be carried out again or reverted to the value before.

#include "model/MapDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MapMaking.h"
#include "model/RecordingMapObserver.h"

namespace {

MapArea Linked(MapArea area, const std::string& url)
{
    area.SetUrl(url);
    return area;
}

// A map named nav with a rectangle, a circle and a polygon, as written.
void FillExample(MapDocument& document)
{
    // Record gives direct access to the map's fields, whereas AppendArea goes through the document
    // as a change.
    document.Record().SetName("nav");
    document.AppendArea(Linked(ShapedArea(AreaShape::Rect, {0, 0, 10, 10}), "a.htm"));
    document.AppendArea(Linked(ShapedArea(AreaShape::Circle, {20, 20, 40, 40}), "b.htm"));
    document.AppendArea(Linked(ShapedArea(AreaShape::Poly, {}, {{50, 50}, {60, 50}, {55, 60}}), "c.htm"));
    // The appends above leave the map changed. Marking it written lets each test start from
    // Changed() being false, so a later true comes from the operation under test.
    document.MarkWritten();
}

class MapDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillExample(document);
        // Added only after the example is filled, so the changes recorded start empty and index 0
        // is the first change a test makes.
        document.AddObserver(observer);
    }
    // The document holds on to the observer it was given, so the observer is taken out while both
    // objects are still alive.
    void TearDown() override { document.RemoveObserver(observer); }

    std::vector<std::string> Urls() const
    {
        std::vector<std::string> urls;
        // Each url is copied into a string of its own, so a list taken earlier does not follow
        // later changes to the map.
        for (const MapArea& area : document.Map().Areas())
            urls.emplace_back(area.url);
        return urls;
    }

    MapDocument document;
    RecordingMapObserver observer;
};

// Every operation, then its change reverted and applied again: the map equals its value before and
// after at each step, and each report says what it replaced.
TEST(MapDocument, EveryChangeRevertsToTheEarlierValueAndAppliesAgain)
{
    const MapArea moved = ShapedArea(AreaShape::Rect, {5, 5, 15, 15});
    // The indexes refer to the three areas of FillExample, 0 to 2. Index 99 lies past the end, and
    // the insertion must then be reported and reverted like any other.
    const struct {
        const char* what;
        std::function<void(MapDocument&)> change;
        MapChange::Kind kind;
    } cases[] = {
        {"insert in the middle",
         [](MapDocument& d) {
             d.InsertArea(1, ShapedArea(AreaShape::Rect, {1, 1, 2, 2}));
         },
         MapChange::Kind::Inserted},
        {"insert past the end appends", [](MapDocument& d) { d.InsertArea(99, MapArea{}); },
         MapChange::Kind::Inserted},
        {"remove", [](MapDocument& d) { d.RemoveArea(1); }, MapChange::Kind::Removed},
        {"new geometry", [&](MapDocument& d) { d.SetGeometry(0, moved); }, MapChange::Kind::Geometry},
        {"new links", [](MapDocument& d) { d.SetLinks(2, Linked(MapArea{}, "new.htm")); },
         MapChange::Kind::Links},
        {"clear", [](MapDocument& d) { d.ClearAreas(); }, MapChange::Kind::Cleared},
        {"header",
         [](MapDocument& d) {
             d.SetHeader(MapHeader{"other", "p.gif", "img/", "/x.htm"});
         },
         MapChange::Kind::Header},
        {"move down", [](MapDocument& d) { d.MoveArea(0, 2); }, MapChange::Kind::Moved},
        {"move up", [](MapDocument& d) { d.MoveArea(2, 1); }, MapChange::Kind::Moved},
        {"default area created", [](MapDocument& d) { d.FindOrCreateDefaultArea(); },
         MapChange::Kind::Inserted},
    };
    for (const auto& c : cases) {
        // A fresh document for each case, so that one operation's result does not shift the
        // indexes the next one uses.
        MapDocument document;
        FillExample(document);
        RecordingMapObserver observer;
        document.AddObserver(observer);
        // A copy of the whole map, since Map() would show the later state once the change is made.
        const ImageMap before = document.Map();
        c.change(document);
        const ImageMap after = document.Map();
        ASSERT_EQ(observer.changes.size(), 1u) << c.what;
        // Copied out of the vector, because an element reference would dangle if recording another
        // change made the vector grow.
        const MapChange change = observer.changes[0];
        EXPECT_EQ(change.kind, c.kind) << c.what;
        EXPECT_TRUE(document.Changed()) << c.what;
        // Guards the comparisons below: if the operation had altered neither areas nor header,
        // reverting would pass without proving anything.
        EXPECT_FALSE(after.Areas() == before.Areas() && after.Header() == before.Header()) << c.what;

        document.Revert(change);
        EXPECT_EQ(document.Map().Areas(), before.Areas()) << c.what;
        EXPECT_EQ(document.Map().Header(), before.Header()) << c.what;
        // Apply gets the same change that was just reverted, so one record has to carry both the
        // earlier and the later value.
        document.Apply(change);
        EXPECT_EQ(document.Map().Areas(), after.Areas()) << c.what;
        EXPECT_EQ(document.Map().Header(), after.Header()) << c.what;
        document.RemoveObserver(observer);
    }
}

TEST_F(MapDocumentTest, ChangesThatChangeNothingAreNotReportedAndLeaveTheMapWritten)
{
    // The map has areas 0 to 2, so 3 is the first index out of range and 7 lies well beyond it.
    // The three calls after these hand over values equal to those already stored.
    document.RemoveArea(3);
    document.SetGeometry(7, MapArea{});
    document.SetLinks(0, document.Map().Areas()[0]);
    document.SetGeometry(1, document.Map().Areas()[1]);
    document.SetHeader(document.Map().Header());
    EXPECT_TRUE(observer.changes.empty());
    EXPECT_FALSE(document.Changed());
    // This first clearing really removes three areas and is reported. The record is then emptied
    // so that the check below sees only the second call.
    document.ClearAreas();
    observer.changes.clear();
    document.ClearAreas();
    EXPECT_TRUE(observer.changes.empty()) << "clearing an empty list";
}

TEST_F(MapDocumentTest, ReportsSayWhatWasReplaced)
{
    // Copied before the change, as the area in the list is about to be overwritten. The report's
    // before must equal it in full, links included.
    const MapArea first = document.Map().Areas()[0];
    document.SetGeometry(0, ShapedArea(AreaShape::Circle, {0, 0, 8, 8}));
    ASSERT_EQ(observer.changes.size(), 1u);
    EXPECT_EQ(observer.changes[0].index, 0u);
    EXPECT_EQ(observer.changes[0].before, first);
    EXPECT_EQ(observer.changes[0].after.shape, AreaShape::Circle);
    EXPECT_EQ(observer.changes[0].after.url, "a.htm") << "the links stay with a new geometry";

    document.RemoveArea(2);
    ASSERT_EQ(observer.changes.size(), 2u);
    EXPECT_EQ(observer.changes[1].before.url, "c.htm");
    EXPECT_EQ(Urls(), (std::vector<std::string>{"a.htm", "b.htm"}));

    document.ClearAreas();
    // Third report, after the geometry change and the removal. Two areas were left by then, and
    // the report carries both, which is what a revert needs to bring them back.
    EXPECT_EQ(observer.changes[2].cleared.size(), 2u);
    EXPECT_EQ(document.Map().AreaCount(), 0);
}

TEST_F(MapDocumentTest, MoveAreaChangesTheOrderAndNothingElse)
{
    // The second argument is the index the area has after the move: a, b, c becomes b, c, a with a
    // at 2. Swapping the arguments undoes the move.
    document.MoveArea(0, 2);
    EXPECT_EQ(Urls(), (std::vector<std::string>{"b.htm", "c.htm", "a.htm"}));
    document.MoveArea(2, 0);
    EXPECT_EQ(Urls(), (std::vector<std::string>{"a.htm", "b.htm", "c.htm"}));
    const size_t reported = observer.changes.size();
    document.MoveArea(1, 1);
    // Index 3 is out of range as source here and as target in the next call; neither may clamp to
    // the last area.
    document.MoveArea(3, 0);
    document.MoveArea(0, 3);
    EXPECT_EQ(observer.changes.size(), reported) << "a move that moves nothing is not reported";
    EXPECT_EQ(Urls(), (std::vector<std::string>{"a.htm", "b.htm", "c.htm"}));
}

TEST_F(MapDocumentTest, SetLinksAndSetHeaderCutAtCapacity)
{
    document.SetLinks(0, Linked(MapArea{}, std::string(300, 'u')));
    EXPECT_EQ(document.Map().Areas()[0].url.size(), 260u);
    // MapHeader takes its strings as they are, so the 60 characters reach SetHeader uncut and it
    // is SetHeader that shortens the name to 50.
    document.SetHeader(MapHeader{std::string(60, 'n'), "", "", ""});
    EXPECT_EQ(document.Map().name.size(), 50u);
}

TEST_F(MapDocumentTest, FindOrCreateDefaultAreaAnswersTheFirstDefaultOrAppendsOne)
{
    const size_t created = document.FindOrCreateDefaultArea();
    EXPECT_EQ(created, 3u) << "the new default goes at the end";
    EXPECT_EQ(document.Map().Areas()[created].shape, AreaShape::Default);
    // A second default area at index 4. The next call must still answer 3, and the count of 5
    // shows that it appended nothing.
    MapArea second;
    second.SetShapeDefault();
    document.AppendArea(second);
    EXPECT_EQ(document.FindOrCreateDefaultArea(), created) << "the first default in list order";
    EXPECT_EQ(document.Map().AreaCount(), 5);
}

// A map read from a page arrives in its window's document: it counts as written, its page's
// values come over and an empty image location keeps the window's.
TEST(MapDocument, AdoptTakesTheReadMapAsWritten)
{
    ImageMap read = MapOf({ShapedArea(AreaShape::Rect, {0, 0, 4, 4}), MapArea{}});
    read.name = "nav";
    read.blockName = "navbar";
    read.imageFile = "nav.gif";
    read.htmlFile = "/site/page.htm";
    read.newTextMode = NewTextMode::LoadAndAskToPaste;
    read.source.fromPage = true;
    read.source.ordinal = 2;
    // Copied before read is moved into the document, because read may not be relied on for its
    // areas afterwards.
    const std::vector<MapArea> areas = read.Areas();

    MapDocument document;
    // Set before Adopt to play the window's own value. read leaves its imageLocation empty, and
    // that is the one case in which this value survives.
    document.Record().imageLocation = "img/";
    RecordingMapObserver observer;
    document.AddObserver(observer);
    document.Adopt(std::move(read));
    const ImageMap& map = document.Map();
    EXPECT_EQ(map.name, "nav");
    EXPECT_EQ(map.blockName, "navbar");
    EXPECT_EQ(map.imageFile, "nav.gif");
    EXPECT_EQ(map.htmlFile, "/site/page.htm");
    EXPECT_EQ(map.newTextMode, NewTextMode::LoadAndAskToPaste);
    EXPECT_EQ(map.source.ordinal, 2u);
    EXPECT_EQ(map.imageLocation, "img/") << "an empty location handed over keeps the window's";
    EXPECT_EQ(map.Areas(), areas);
    EXPECT_FALSE(document.Changed());
    EXPECT_TRUE(observer.changes.empty());
    document.RemoveObserver(observer);
}

// An observer that leaves while it is told is told no more; the others still are.
TEST(MapDocument, AnObserverMayLeaveWhileItIsTold)
{
    MapDocument document;
    RecordingMapObserver later;
    // A local struct cannot use the test's local variables, so it gets the document and the other
    // observer through pointers set below.
    struct Leaving : MapObserver {
        MapDocument* document = nullptr;
        MapObserver* other = nullptr;
        int told = 0;
        void MapChanged(const MapChange&) override
        {
            ++told;
            // Both removals happen while the document is still going through its observers, so
            // that walk must cope with entries disappearing, the current one included.
            document->RemoveObserver(*this);
            document->RemoveObserver(*other);
        }
    } leaving;
    leaving.document = &document;
    leaving.other = &later;
    // The order matters: leaving is added first and told first, so it can remove later before
    // later has its turn.
    document.AddObserver(leaving);
    document.AddObserver(later);
    document.AppendArea(MapArea{});
    // A second change, to show that the removals last: told stays at 1. No observer is left at the
    // end, so none needs removing.
    document.AppendArea(MapArea{});
    EXPECT_EQ(leaving.told, 1);
    EXPECT_TRUE(later.changes.empty()) << "removed before its turn came";
}

}  // namespace
