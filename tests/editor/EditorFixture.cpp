/*
 * Loads generated pictures into an editor, turns gestures into mouse calls and captures what is
 * painted. Loading records the recipe and depth, from which the comparison screen rebuilds the
 * same picture in a second editor with copied areas. The picture's own pixels are read from its
 * bitmap, whereas a screen capture includes the overlay. A picture must be loaded before any
 * bitmap pixel is read.
 */
#include "EditorFixture.h"

#include "editor/EditorCommands.h"
#include "image/Picture.h"
#include "model/MapArea.h"
#include "platform/Bitmap.h"

void EditorFixture::LoadPictureInto(MapEditor& target, int width, int height, int depth,
                                    const PixelRecipe& recipe)
{
    const std::vector<uint8_t> bytes = MakeBmp(width, height, depth, recipe);
    const DisplayDevice device;
    // A failed ASSERT leaves only this function: the caller runs on, and the recorded recipe and
    // depth keep their old values.
    ASSERT_TRUE(target.GetPicture().LoadFromMemory(bytes, &device));
    target.Document().SetImageBounds(*target.GetPicture().Bounds());
    target.Resize(width, height);
    recipe_ = recipe;
    depth_ = depth;
}

void EditorFixture::LoadPicture(int width, int height, int depth, const PixelRecipe& recipe)
{
    LoadPictureInto(*editor, width, height, depth, recipe);
}

std::vector<Rgb> EditorFixture::OutlinesOnlyScreen()
{
    MapDocument fresh;
    for (const MapArea& area : Areas())
        fresh.AppendArea(area);
    RecordingHost freshHost;
    MapEditor freshEditor(fresh, freshHost);
    const Rect bounds = document.Map().imageBounds;
    LoadPictureInto(freshEditor, bounds.Width(), bounds.Height(), depth_, recipe_);
    // Loading sized the client to the whole picture; the window under test may be smaller, and the
    // two captures must match in size.
    freshEditor.Resize(State().clientWidth, State().clientHeight);
    ScreenCapture screen(State().clientWidth, State().clientHeight);
    freshEditor.Paint(screen);
    return screen.Pixels();
}

const Bitmap& EditorFixture::PictureBitmap() const
{
    return *editor->GetPicture().GetBitmap();
}

std::vector<uint8_t> EditorFixture::Pixels() const
{
    const Bitmap& bitmap = PictureBitmap();
    return std::vector<uint8_t>(bitmap.Bits(), bitmap.Bits() + bitmap.SizeBytes());
}

ScreenCapture EditorFixture::Screen()
{
    ScreenCapture screen(editor->State().clientWidth, editor->State().clientHeight);
    editor->Paint(screen);
    return screen;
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
    // The list must not be empty, as its last point is also where the polygon is closed.
    editor->RightButtonDown(points.back());
}

MapArea EditorFixture::MakeArea(AreaShape shape, Rect bounds, const std::vector<Point>& points)
{
    MapArea area;
    area.shape = shape;
    area.bounds = bounds;
    area.points = points;
    return area;
}
