#pragma once
// The picture of one map window: whichever of a BMP, JPEG, GIF, PNG or WebP image was loaded
// last, its bitmap, and the drawing surface the area outlines are drawn into.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "image/DibImage.h"
#include "image/DisplayDevice.h"
#include "image/DrawTarget.h"
#include "image/GifImage.h"
#include "image/ImageFileKind.h"
#include "image/JpegDecoder.h"
#include "image/PictureStatus.h"
#include "platform/Geometry.h"

class Bitmap;
class Canvas;

// How a load turns the file into a bitmap.
struct PictureOptions {
    // Reduce256 keeps a JPEG's one-pass quantisation to an 8-bit picture.
    JpegColours jpegColours = JpegColours::Reduce256;
};

class Picture {
public:
    Picture();
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Replaces whatever the picture held. device may be null; when given, the drawing surface
    // is made at once. Fails, saying why, for an empty path, an unrecognised file or a failed
    // load; the picture is empty then.
    PictureStatus Load(const std::string& path, const DisplayDevice* device,
                       const PictureOptions& options = {});
    // The same load from the bytes of a file already in memory.
    PictureStatus LoadFromMemory(std::span<const uint8_t> bytes, const DisplayDevice* device,
                                 const PictureOptions& options = {});

    // Destroys the current image; the kind stays until the next load.
    void Free();

    // 1:1 copy of a rectangle of the picture (background where it lies outside the bitmap).
    void Draw(DrawTarget& target, int x, int y, int width, int height, int sourceX, int sourceY) const;

    // (0, 0, width, height), or none without a loaded image.
    std::optional<Rect> Bounds() const;
    // The drawing surface on the picture's bitmap; null means no picture is loaded.
    Canvas* Surface() const;
    // Makes sure the drawing surface is on the current bitmap again (it keeps its identity,
    // so areas holding it stay valid).
    void ReselectBitmap();

    ImageFileKind Kind() const { return kind; }
    DibImage* Current() const { return current; }
    // The loaded bitmap, for painting; null without one.
    const Bitmap* GetBitmap() const;

private:
    // Makes the image object of the detected kind current and loads it with the loader of
    // that kind; then the drawing surface when a device is given.
    template <typename Source>
    PictureStatus LoadImage(const Source& source, const PictureOptions& options, const DisplayDevice* device);

    ImageFileKind kind = ImageFileKind::None;
    DibImage* current = nullptr;
    std::unique_ptr<DibImage> bmpImage;
    std::unique_ptr<DibImage> jpegImage;
    std::unique_ptr<GifImage> gifImage;
    std::unique_ptr<DibImage> decodedImage;  // PNG and WebP, decoded by their libraries
};
