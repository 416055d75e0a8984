// Maps written back into a text window's control: every edit lands where the model put it, however
// many maps there are and whatever characters stand between them (the control counts UTF-16 units,
// the model bytes).

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <memory>
#include <string>
#include <vector>

#include "htmledit/PageEditing.h"
#include "htmledit/PageWriteBack.h"
#include "model/AppSettings.h"
#include "model/HtmlMapReader.h"
#include "model/MapDocument.h"
#include "model/MapWriteBack.h"

namespace {

// Text of one, two, three and four bytes a character around and inside the maps.
std::string PageOfMaps(int maps)
{
    std::string page = "<html><body>\n";
    for (int m = 0; m < maps; ++m) {
        const std::string name = "m" + std::to_string(m);
        page += "<p>Größe \xE2\x82\xAC " + std::to_string(m) +
                " \xF0\x9F\x98\x80</p>\n<img src=p.gif usemap=#" + name + ">\n<map name=" + name +
                ">\n  <area shape=rect coords=0,0,9,9 href=a.htm alt=\"Fläche\">\n" +
                "  <area shape=rect coords=10,0,19,9 href=b.htm alt=\"\xF0\x9F\x98\x80\">\n</map>\n";
    }
    return page + "</body></html>\n";
}

// The page's maps as map windows hold them, map m changed in its own way: an area added, an ALT
// with characters of every length, or an area gone.
std::vector<std::unique_ptr<MapDocument>> ChangedMaps(const std::string& page)
{
    std::vector<std::unique_ptr<MapDocument>> maps;
    OpenMapsFromHtmlText(page, "/site/page.htm", [&](std::unique_ptr<ImageMap> found) {
        maps.push_back(std::make_unique<MapDocument>());
        MapDocument& map = *maps.back();
        map.Adopt(std::move(*found));
        switch (maps.size() % 3) {
        case 0: {
            MapArea added;
            added.shape = AreaShape::Rect;
            added.bounds = Rect{20, 0, 29, 9};
            added.SetUrl("new.htm");
            map.AppendArea(std::move(added));
            break;
        }
        case 1: {
            MapArea links = map.Map().Areas()[0];
            links.SetAlt("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80!");
            map.SetLinks(0, links);
            break;
        }
        default: map.RemoveArea(1);
        }
    });
    return maps;
}

std::vector<ImageMap*> Records(const std::vector<std::unique_ptr<MapDocument>>& maps)
{
    std::vector<ImageMap*> records;
    for (const auto& map : maps)
        records.push_back(&map->Record());
    return records;
}

TEST(PageEditing, EveryMapWrittenIntoTheControlGivesThePageTheModelWrites)
{
    SetDefaultSettings();
    for (int count : {1, 7, 60}) {
        const std::string page = PageOfMaps(count);
        QPlainTextEdit edit;
        edit.setPlainText(QString::fromStdString(page));
        std::vector<std::unique_ptr<MapDocument>> inControl = ChangedMaps(page);
        std::vector<std::unique_ptr<MapDocument>> inModel = ChangedMaps(page);
        std::vector<ImageMap*> later;

        EXPECT_EQ(WriteFoundMapsIntoDocument(edit, Records(inControl), later), count);
        EXPECT_TRUE(later.empty());
        const std::string want = WriteBackMaps(page, Records(inModel));
        ASSERT_NE(want, page) << "every map changed";
        EXPECT_EQ(DocumentText(edit), want) << count << " maps";
        for (const auto& map : inControl)
            EXPECT_FALSE(map->Changed()) << "written, " << count << " maps";
    }
}

}  // namespace
