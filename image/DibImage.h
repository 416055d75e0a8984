#pragma once
// One loaded picture as a device-independent bitmap, with its drawing surface (the canvas
// the area outlines are drawn into) and the palette a palette display would need.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "image/DisplayDevice.h"
#include "image/DrawTarget.h"
#include "image/JpegDecoder.h"
#include "image/LogicalPalette.h"
#include "image/PictureStatus.h"
#include "platform/Geometry.h"

class Bitmap;
class Canvas;
struct BmpReadResult;

class DibImage {
public:
    static constexpr int kOctreeColors = 236;
    static constexpr int kOctreeDepth = 6;

    DibImage();
    virtual ~DibImage();
    DibImage(const DibImage&) = delete;
    DibImage& operator=(const DibImage&) = delete;

    // Drops the drawing surface, the bitmap and the palette: back to the empty state.
    void Reset();

    // Makes the drawing surface on the bitmap (replacing an earlier one) and chooses the
    // palette for the device. None when the image is not loaded. device may be null.
    Canvas* MakeSurface(const DisplayDevice* device);
    void ReleaseSurface();
    // Puts the drawing surface on the bitmap again, in place: areas holding it keep a valid one.
    void ReselectBitmap();

    // Copies width x height pixels from (sourceX, sourceY) of the bitmap to (x, y) of the
    // target, 1:1. Parts of the rectangle outside the bitmap show the background. Nothing
    // when not loaded.
    void Draw(DrawTarget& target, int x, int y, int width, int height, int sourceX, int sourceY) const;

    // (0, 0, width, height) of the bitmap, or none without one.
    std::optional<Rect> Bounds() const;
    // The drawing surface when loaded, else null.
    Canvas* Surface() const;

    std::optional<LogicalPalette> ChoosePalette(const DisplayDevice* device) const;
    static std::optional<LogicalPalette> BuildColorTablePalette(const Bitmap& bitmap);
    static std::optional<LogicalPalette> BuildOctreePalette(const Bitmap& bitmap,
                                                            int maxColors = kOctreeColors,
                                                            int depth = kOctreeDepth);

    // BMP file (or its bytes) into the bitmap; sets the loaded flag on success.
    bool LoadBmpFile(const std::string& path);
    bool LoadBmpBytes(std::span<const uint8_t> bytes);
    // The BMP reader itself: replaces the bitmap (a drawing surface follows it), leaves the
    // loaded flag alone.
    bool ReadBmpFile(const std::string& path);
    bool ReadBmpBytes(std::span<const uint8_t> bytes);
    // JPEG through the 8-bit intermediate BMP (held in memory) into the bitmap, or in full
    // colour straight into a 24-bit bitmap.
    PictureStatus LoadJpegFile(const std::string& path, JpegColours colours = JpegColours::Reduce256);
    PictureStatus LoadJpegBytes(std::span<const uint8_t> bytes, JpegColours colours = JpegColours::Reduce256);
    // A bitmap a decoder made becomes the image's, loaded.
    void AdoptBitmap(Bitmap decoded);
    // Why the last BMP load or read failed (a BMP whose pixels end early loads and is Ok).
    const PictureStatus& LastBmpStatus() const { return bmpStatus; }

    bool IsLoaded() const { return loaded; }
    const Bitmap* GetBitmap() const { return bitmap.get(); }
    Bitmap* GetBitmap() { return bitmap.get(); }
    const std::optional<LogicalPalette>& Palette() const { return palette; }

private:
    // The bitmap a read produced becomes the image's; false when the read made none.
    bool TakeBitmap(BmpReadResult& read);

    std::unique_ptr<Canvas> surface;
    std::unique_ptr<Bitmap> bitmap;
    std::optional<LogicalPalette> palette;
    bool loaded = false;
    Rect bounds;
    PictureStatus bmpStatus;
};
