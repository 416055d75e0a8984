#pragma once
// A map window's editing logic over a real picture, driven by gestures in client coordinates
// (which equal picture coordinates while nothing is scrolled).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RecordingHost.h"
#include "TestPictures.h"
#include "editor/AreaClipboard.h"
#include "editor/MapEditor.h"
#include "model/AppSettings.h"
#include "model/ImageMap.h"

class EditorFixture : public ::testing::Test {
protected:
    EditorFixture()
    {
        SetDefaultSettings();
        ClearAreaClipboard();
        map = ImageMap::CreateForWindow(nullptr);
        editor = std::make_unique<MapEditor>(*map, host);
    }
    ~EditorFixture() override { ClearAreaClipboard(); }

    // Puts a picture into the map as a load would, and sizes the client to show it whole.
    void LoadPicture(int width, int height, int depth = 24, const PixelRecipe& recipe = NoisyPixel);
    void LoadPictureInto(ImageMap& target, int width, int height);

    std::vector<uint8_t> Pixels() const;
    Rgb PixelAt(int x, int y) const;
    const Bitmap& PictureBitmap() const;

    // Gestures: hovering moves first, as a real pointer does.
    void Hover(Point p) { editor->MouseMove(p, false); }
    void Drag(Point from, Point to, bool ctrl = false);
    void Click(Point p) { Drag(p, p); }
    void DrawRect(Rect r) { Hover({r.left, r.top}); Drag({r.left, r.top}, {r.right, r.bottom}); }
    // Clicks every point with the polygon tool, then closes with the right button.
    void DrawPolygon(const std::vector<Point>& points);

    // An area drawing into the map's picture and kept inside it, in no list yet.
    std::unique_ptr<MapArea> MakeArea(AreaShape shape, Rect bounds, const std::vector<Point>& points = {}) const;

    std::vector<MapArea*> Areas() const;
    MapArea* Selected() const { return map->editor.selectedArea; }

    RecordingHost host;
    std::unique_ptr<ImageMap> map;
    std::unique_ptr<MapEditor> editor;
};
