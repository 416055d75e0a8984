// The order of the questions a close asks: the changed maps nobody will write first, then each
// page's own exchange and question; a map's save that writes into a page asks that page again.

#include "model/ClosePlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = CloseStep::Kind;

// A map as the test world sees it: what the close's steps do to it.
struct WorldMap {
    ClosingMap closing;
    char answer = 'N';                // Y, N or C to "Save changes to map?"
    std::optional<size_t> savedInto;  // the page a Yes writes it into
    bool pageDeclinesIt = false;      // its page's exchange does not write it after all
};

// Runs the close as the window layer does, answering from the maps' scripts; the steps taken,
// as "m0 p1 close" (or "... cancel").
std::string RunClose(std::vector<WorldMap> world, std::vector<ClosingPage> pages)
{
    std::string steps;
    for (int guard = 0; guard < 50; ++guard) {
        std::vector<ClosingMap> maps;
        for (const WorldMap& m : world)
            maps.push_back(m.closing);
        const CloseStep step = NextCloseStep(maps, pages);
        if (step.kind == Kind::CloseAll)
            return steps + "close";
        WorldMap* map = step.kind == Kind::AskMap ? &world[step.index] : nullptr;
        steps += (map != nullptr ? "m" : "p") + std::to_string(step.index) + " ";
        if (step.kind == Kind::PreparePage) {
            pages[step.index].prepared = true;
            for (WorldMap& m : world) {
                if (m.closing.writtenBy == step.index && !m.pageDeclinesIt)
                    m.closing.changed = false;
            }
        } else if (map->answer == 'C') {
            return steps + "cancel";
        } else if (map->answer == 'N') {
            map->closing.answeredNo = true;
        } else {
            map->closing.changed = false;
            if (map->savedInto)
                pages[*map->savedInto].prepared = false;
        }
    }
    return steps + "no end";
}

WorldMap Changed(char answer, std::optional<size_t> writtenBy = std::nullopt)
{
    WorldMap map;
    map.closing.changed = true;
    map.closing.hasAreas = true;
    map.closing.writtenBy = writtenBy;
    map.answer = answer;
    return map;
}

WorldMap Unchanged()
{
    WorldMap map;
    map.closing.hasAreas = true;
    return map;
}

}  // namespace

TEST(ClosePlan, AsksForEachChangedMapNobodyWritesBeforeAnyPageAndStopsAtCancel)
{
    WorldMap empty = Changed('Y');
    empty.closing.hasAreas = false;
    WorldMap intoPage = Changed('Y');
    intoPage.savedInto = 0;
    WorldMap declined = Changed('N', 0);
    declined.pageDeclinesIt = true;
    const struct {
        const char* what;
        std::vector<WorldMap> maps;
        size_t pages;
        std::string want;
    } cases[] = {
        {"nothing changed", {Unchanged(), Unchanged()}, 0, "close"},
        {"two changed maps, No to both", {Changed('N'), Changed('N')}, 0, "m0 m1 close"},
        {"Cancel on the second keeps both", {Changed('N'), Changed('C')}, 0, "m0 m1 cancel"},
        {"Cancel on the first asks no more", {Changed('C'), Changed('N')}, 0, "m0 cancel"},
        {"a changed map without areas has nothing to write", {empty}, 0, "close"},
        {"the page's exchange writes the map: only the page is asked", {Changed('Y', 0)}, 1, "p0 close"},
        {"maps before pages", {Unchanged(), Changed('N')}, 2, "m1 p0 p1 close"},
        {"a Yes written into a prepared page has the page asked again",
         {Changed('N', 0), intoPage},
         1,
         "m1 p0 close"},
        {"a map the page's exchange did not write is asked about afterwards", {declined}, 1, "p0 m0 close"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunClose(c.maps, std::vector<ClosingPage>(c.pages)), c.want) << c.what;
}

TEST(ClosePlan, AYesIntoAPageAlreadyPreparedPreparesItAgain)
{
    std::vector<ClosingPage> pages(1);
    pages[0].prepared = true;
    WorldMap map = Changed('Y');
    map.savedInto = 0;
    EXPECT_EQ(RunClose({map}, pages), "m0 p0 close");
}
