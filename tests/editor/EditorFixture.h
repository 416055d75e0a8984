#pragma once
// A map window's editing logic over a real picture, driven by gestures in client coordinates
// (which equal picture coordinates while nothing is scrolled).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RecordingHost.h"
#include "ScreenCapture.h"
#include "TestPictures.h"
#include "editor/AreaClipboard.h"
#include "editor/MapEditor.h"
#include "model/AppSettings.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"

class EditorFixture : public ::testing::Test {
protected:
    EditorFixture()
    {
        SetDefaultSettings();
        ClearAreaClipboard();
        editor = std::make_unique<MapEditor>(document, host);
    }
    ~EditorFixture() override { ClearAreaClipboard(); }

    // Puts a picture into the map as a load would, and sizes the client to show it whole.
    void LoadPicture(int width, int height, int depth = 24, const PixelRecipe& recipe = NoisyPixel);
    void LoadPictureInto(MapEditor& target, int width, int height, int depth = 24,
                         const PixelRecipe& recipe = NoisyPixel);

    // The picture's own pixels, which the overlay never touches.
    std::vector<uint8_t> Pixels() const;
    // The client area as a paint shows it now.
    ScreenCapture Screen();
    // What a window freshly opened on the same picture and areas shows (nothing selected or being
    // drawn, not scrolled): the outlines alone.
    std::vector<Rgb> OutlinesOnlyScreen();
    // The area being drawn, or null.
    const DrawnArea* Drawing() const { return editor->State().drawing ? &*editor->State().drawing : nullptr; }
    Rgb PixelAt(int x, int y) const;
    const Bitmap& PictureBitmap() const;

    // Gestures: hovering moves first, as a real pointer does.
    void Hover(Point p) { editor->MouseMove(p, false); }
    void Drag(Point from, Point to, bool ctrl = false);
    void Click(Point p) { Drag(p, p); }
    void DrawRect(Rect r)
    {
        Hover({r.left, r.top});
        Drag({r.left, r.top}, {r.right, r.bottom});
    }
    // Clicks every point with the polygon tool, then closes with the right button.
    void DrawPolygon(const std::vector<Point>& points);

    // An area value, in no list yet.
    static MapArea MakeArea(AreaShape shape, Rect bounds, const std::vector<Point>& points = {});

    const std::vector<MapArea>& Areas() const { return document.Map().Areas(); }
    // The selected area of the list, or null.
    const MapArea* Selected() const { return editor->SelectedArea(); }
    MapWindowState& State() { return editor->State(); }

    RecordingHost host;
    MapDocument document;
    PixelRecipe recipe_ = NoisyPixel;
    int depth_ = 24;
    std::unique_ptr<MapEditor> editor;
};
