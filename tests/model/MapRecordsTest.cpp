#include "model/ImageMap.h"
#include "model/MapArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AppSettings.h"

namespace {

std::unique_ptr<MapArea> MakeArea(AreaShape shape)
{
    auto area = std::make_unique<MapArea>();
    area->shape = shape;
    return area;
}

TEST(MapArea, NewAreaHasItsInitialValues)
{
    MapArea area;
    EXPECT_EQ(area.activeVertex, -1);
    EXPECT_EQ(area.markSize, 5);
    EXPECT_EQ(area.rubberLine, 1);
    EXPECT_EQ(area.frameWidth, 1);
    EXPECT_EQ(area.shape, AreaShape::None);
    EXPECT_EQ(area.pointCount, 0);
    for (const Point& p : area.points)
        EXPECT_EQ(p, Point{});
    EXPECT_FALSE(area.region.has_value());
    EXPECT_FALSE(area.savedPoints.has_value());
    EXPECT_EQ(area.settings, nullptr);
}

TEST(MapArea, SettersCutAtCapacityWithoutSplittingACharacter)
{
    struct Case {
        void (MapArea::*set)(std::string_view);
        const std::string& (MapArea::*get)() const;
        size_t capacity;
    };
    const Case cases[] = {
        {&MapArea::SetUrl, &MapArea::GetUrl, 260},     {&MapArea::SetAlt, &MapArea::GetAlt, 260},
        {&MapArea::SetTarget, &MapArea::GetTarget, 80}, {&MapArea::SetTitle, &MapArea::GetTitle, 260},
        {&MapArea::SetOther, &MapArea::GetOther, 1100},
    };
    for (const Case& c : cases) {
        MapArea area;
        (area.*c.set)(std::string(c.capacity + 20, 'x'));
        EXPECT_EQ((area.*c.get)().size(), c.capacity);
        // "é" is two bytes: the capacity counts characters.
        std::string accented;
        for (size_t i = 0; i < c.capacity + 1; ++i)
            accented += "\xC3\xA9";
        (area.*c.set)(accented);
        EXPECT_EQ((area.*c.get)(), accented.substr(0, 2 * c.capacity));
        (area.*c.set)("");
        EXPECT_EQ((area.*c.get)(), "");
    }
}

TEST(MapArea, AttachSettingsTakesBorderSizeOnlyWhenGiven)
{
    AppSettings settings;
    settings.borderSize = 3;
    MapArea area;
    area.AttachSettings(&settings);
    EXPECT_EQ(area.frameWidth, 3);
    EXPECT_EQ(area.settings, &settings);
    settings.borderSize = 2;
    area.AttachSettings(nullptr);
    EXPECT_EQ(area.frameWidth, 3) << "no settings leave frameWidth unchanged";
    EXPECT_EQ(area.settings, nullptr);
}

TEST(MapArea, CopySharesNoOwnedObject)
{
    MapArea source;
    source.shape = AreaShape::Poly;
    source.pointCount = 4;
    source.points[0] = {1, 1};
    source.points[1] = {9, 1};
    source.points[2] = {9, 9};
    source.points[3] = {1, 9};
    source.RebuildRegion();
    source.activeHandle = 3;
    source.SetUrl("u.htm");

    const std::unique_ptr<MapArea> copy = source.Copy();
    EXPECT_EQ(copy->activeHandle, 0);
    EXPECT_EQ(copy->points, source.points);
    EXPECT_EQ(copy->url, "u.htm");
    EXPECT_FALSE(copy->savedPoints.has_value()) << "no saved points in the source, none in the copy";
    ASSERT_TRUE(copy->region.has_value());
    EXPECT_EQ(*copy->region, *source.region);

    copy->points[0] = {100, 100};
    copy->region->Offset(50, 50);
    EXPECT_EQ(source.points[0], (Point{1, 1}));
    EXPECT_TRUE(source.region->Contains({2, 2}));

    source.savedPoints = source.points;
    const std::unique_ptr<MapArea> second = source.Copy();
    ASSERT_TRUE(second->savedPoints.has_value());
    (*second->savedPoints)[1] = {0, 0};
    EXPECT_EQ((*source.savedPoints)[1], (Point{9, 1}));
}

TEST(MapArea, ResetGeometryDropsPointsRegionAndSavedPoints)
{
    MapArea area;
    area.shape = AreaShape::Rect;
    area.bounds = {0, 0, 10, 10};
    area.RebuildRegion();
    area.pointCount = 2;
    area.points[1] = {4, 4};
    area.savedPoints = area.points;
    area.ResetGeometry();
    EXPECT_EQ(area.pointCount, 0);
    EXPECT_EQ(area.points[1], Point{});
    EXPECT_FALSE(area.region.has_value());
    EXPECT_FALSE(area.savedPoints.has_value());
}

TEST(MapArea, RebuildRegionFollowsTheShape)
{
    MapArea area;
    area.bounds = {10, 20, 0, 0};   // drawn right to left: the region still covers it
    area.shape = AreaShape::Rect;
    area.RebuildRegion();
    ASSERT_TRUE(area.region.has_value());
    EXPECT_EQ(area.region->Box(), (Rect{0, 0, 10, 20}));
    area.shape = AreaShape::Default;
    area.RebuildRegion();
    EXPECT_FALSE(area.region.has_value());
}

TEST(ImageMap, DestroyingAMapDestroysItsAreas)
{
    const int32_t before = MapArea::LiveCount();
    {
        ImageMap map;
        for (AreaShape shape : {AreaShape::Rect, AreaShape::Circle, AreaShape::Poly})
            ASSERT_TRUE(map.AppendArea(MakeArea(shape)));
        EXPECT_EQ(map.AreaCount(), 3);
        EXPECT_EQ(MapArea::LiveCount(), before + 3);
    }
    EXPECT_EQ(MapArea::LiveCount(), before) << "have areas alive after their map, want none";
}

TEST(ImageMap, DestroyingAMapDestroysTheAreaBeingDrawn)
{
    const int32_t before = MapArea::LiveCount();
    {
        ImageMap map;
        map.AppendArea(MakeArea(AreaShape::Rect));
        map.editor.selectedArea = new MapArea;
        map.editor.dragMode = DragMode::Drawing;
    }
    EXPECT_EQ(MapArea::LiveCount(), before);
    {
        ImageMap map;   // a selected area that is in the list is destroyed once, by the list
        map.AppendArea(MakeArea(AreaShape::Rect));
        map.areas.First();
        map.editor.selectedArea = map.areas.Current();
        map.editor.dragMode = DragMode::Drawing;
    }
    EXPECT_EQ(MapArea::LiveCount(), before);
}

TEST(ImageMap, ReaderRecordDoesNotOwnItsAreasAndAdoptHandsThemOver)
{
    const int32_t before = MapArea::LiveCount();
    auto windowMap = std::make_unique<ImageMap>();
    windowMap->imageLocation = "img/";
    {
        auto temporary = ImageMap::CreateForReader("/site/page.htm");
        EXPECT_FALSE(temporary->areas.OwnsPayloads());
        EXPECT_EQ(temporary->htmlFile, "/site/page.htm");
        EXPECT_EQ(temporary->picture, nullptr);
        temporary->name = "nav";
        temporary->blockName = "navbar";
        temporary->imageFile = "nav.gif";
        temporary->newTextMode = NewTextMode::LoadAndAskToPaste;
        temporary->AppendArea(MakeArea(AreaShape::Rect));
        temporary->AppendArea(MakeArea(AreaShape::Default));
        windowMap->Adopt(std::move(temporary));
    }
    EXPECT_EQ(windowMap->name, "nav");
    EXPECT_EQ(windowMap->blockName, "navbar");
    EXPECT_EQ(windowMap->imageFile, "nav.gif");
    EXPECT_EQ(windowMap->htmlFile, "/site/page.htm");
    EXPECT_EQ(windowMap->newTextMode, NewTextMode::LoadAndAskToPaste);
    EXPECT_EQ(windowMap->imageLocation, "img/") << "an empty location handed over keeps the window's";
    EXPECT_EQ(windowMap->AreaCount(), 2);
    EXPECT_EQ(MapArea::LiveCount(), before + 2) << "the handed-over record must not take its areas along";
    windowMap.reset();
    EXPECT_EQ(MapArea::LiveCount(), before) << "the adopting map owns the areas";
}

TEST(ImageMap, AdoptingAnOwningRecordDoesNotDestroyTheAreasTwice)
{
    const int32_t before = MapArea::LiveCount();
    {
        ImageMap windowMap;
        auto other = std::make_unique<ImageMap>();
        other->imageLocation = "pics/";
        other->AppendArea(MakeArea(AreaShape::Rect));
        windowMap.Adopt(std::move(other));
        EXPECT_EQ(windowMap.imageLocation, "pics/");
        EXPECT_EQ(MapArea::LiveCount(), before + 1);
    }
    EXPECT_EQ(MapArea::LiveCount(), before);
}

TEST(ImageMap, DiscardTemporaryDestroysTheAreasOfAnUnadoptedRecord)
{
    const int32_t before = MapArea::LiveCount();
    auto temporary = ImageMap::CreateForReader("page.htm");
    temporary->AppendArea(MakeArea(AreaShape::Rect));
    temporary->AppendArea(MakeArea(AreaShape::Poly));
    ImageMap::DiscardTemporary(std::move(temporary));
    EXPECT_EQ(MapArea::LiveCount(), before);
}

TEST(ImageMap, FindOrCreateDefaultAreaReturnsTheFirstDefaultOrAppendsOne)
{
    AppSettings settings;
    settings.borderSize = 2;
    ImageMap map;
    map.AppendArea(MakeArea(AreaShape::Rect));
    MapArea* created = map.FindOrCreateDefaultArea(&settings);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(map.AreaCount(), 2);
    map.areas.Last();
    EXPECT_EQ(map.areas.Current(), created) << "the new default goes at the end";
    EXPECT_EQ(map.areas.CurrentTag(), 1);
    EXPECT_EQ(created->shape, AreaShape::Default);
    EXPECT_EQ(created->settings, &settings);
    EXPECT_EQ(created->frameWidth, 2);

    map.AppendArea(MakeArea(AreaShape::Default));
    EXPECT_EQ(map.FindOrCreateDefaultArea(&settings), created) << "the first default in list order";
    EXPECT_EQ(map.AreaCount(), 3);
}

TEST(ImageMap, TextSettersCutAtCapacity)
{
    ImageMap map;
    map.SetName(std::string(60, 'n'));
    map.SetImageFile(std::string(300, 'f'));
    map.SetImageLocation(std::string(300, 'l'));
    map.SetHtmlFile(std::string(300, 'h'));
    EXPECT_EQ(map.name.size(), 50u);
    EXPECT_EQ(map.imageFile.size(), 260u);
    EXPECT_EQ(map.imageLocation.size(), 260u);
    EXPECT_EQ(map.htmlFile.size(), 260u);
}

}  // namespace
