#include "EditorFixture.h"

#include "app/Commands.h"
#include "editor/PictureView.h"
#include "image/Picture.h"
#include "model/MapArea.h"
#include "platform/Bitmap.h"

void EditorFixture::LoadPictureInto(ImageMap& target, int width, int height)
{
    const std::vector<uint8_t> bytes = MakeBmp(width, height, 24, NoisyPixel);
    const DisplayDevice device;
    ASSERT_TRUE(target.picture->LoadFromMemory(bytes, &device));
    target.imageBounds = *target.picture->Bounds();
}

void EditorFixture::LoadPicture(int width, int height, int depth, const PixelRecipe& recipe)
{
    const std::vector<uint8_t> bytes = MakeBmp(width, height, depth, recipe);
    const DisplayDevice device;
    ASSERT_TRUE(map->picture->LoadFromMemory(bytes, &device));
    map->imageBounds = *map->picture->Bounds();
    editor->Resize(width, height);
}

const Bitmap& EditorFixture::PictureBitmap() const
{
    return *map->picture->GetBitmap();
}

std::vector<uint8_t> EditorFixture::Pixels() const
{
    const Bitmap& bitmap = PictureBitmap();
    return std::vector<uint8_t>(bitmap.Bits(), bitmap.Bits() + bitmap.SizeBytes());
}

Rgb EditorFixture::PixelAt(int x, int y) const
{
    return PictureBitmap().ColorAt(x, y);
}

void EditorFixture::Drag(Point from, Point to, bool ctrl)
{
    editor->LeftButtonDown(from, ctrl);
    editor->MouseMove(to, true);
    editor->LeftButtonUp(to);
}

void EditorFixture::DrawPolygon(const std::vector<Point>& points)
{
    editor->Command(CMD_SELECT_TOOL, 2);
    for (const Point& p : points)
        Click(p);
    editor->RightButtonDown(points.back());
}

std::vector<MapArea*> EditorFixture::Areas() const
{
    std::vector<MapArea*> out;
    for (MapArea* area : map->areas)
        out.push_back(area);
    return out;
}

std::unique_ptr<MapArea> EditorFixture::MakeArea(AreaShape shape, Rect bounds,
                                                 const std::vector<Point>& points) const
{
    auto area = std::make_unique<MapArea>();
    area->AttachSettings(&appSettings);
    area->shape = shape;
    area->bounds = bounds;
    area->pointCount = int32_t(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        area->points[i] = points[i];
    area->RebuildRegion();
    area->dc = PictureSurface(*map);
    area->moveLimit = map->imageBounds;
    return area;
}
