/*
 * Owns one picture and keeps its bitmap, bounds, drawing surface and loaded flag in step. BMP data
 * go through the reader into TakeBitmap; JPEG data come either as a finished bitmap, which is
 * adopted, or as BMP bytes that take the BMP route. The surface draws into the bitmap, so it is
 * dropped before the bitmap goes or put on the new one right after a replacement. A bitmap can be
 * present without the loaded flag, when only the Read methods were called.
 */
#include "image/DibImage.h"

#include <algorithm>

#include "image/BmpReader.h"
#include "image/DrawBitmap.h"
#include "image/JpegDecoder.h"
#include "image/OctreePalette.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

// Constructor and destructor stand here because the header only forward-declares Canvas and
// Bitmap, and unique_ptr needs the complete types to delete them.
DibImage::DibImage() = default;
DibImage::~DibImage() = default;

void DibImage::Reset()
{
    // The surface goes before the bitmap it draws into. bmpStatus is not touched, so the reason
    // for the last BMP failure outlives a reset.
    ReleaseSurface();
    bitmap.reset();
    palette.reset();
    loaded = false;
    bounds = Rect{};
}

Canvas* DibImage::MakeSurface(const DisplayDevice* device)
{
    // The flag is set only once a bitmap is in place, and Reset clears both, so loaded means that
    // *bitmap can be dereferenced.
    if (!loaded)
        return nullptr;
    palette = ChoosePalette(device);
    // An earlier surface is put on the bitmap in place rather than replaced, so that no area
    // is left holding a dead one.
    if (surface)
        *surface = Canvas(*bitmap);
    else
        surface = std::make_unique<Canvas>(*bitmap);
    return surface.get();
}

void DibImage::ReleaseSurface()
{
    surface.reset();
}

void DibImage::ReselectBitmap()
{
    // In place, so that every area holding the surface keeps a valid one.
    if (surface && bitmap)
        *surface = Canvas(*bitmap);
}

void DibImage::Draw(DrawTarget& target, int x, int y, int width, int height, int sourceX, int sourceY) const
{
    if (loaded)
        DrawBitmap(target, *bitmap, x, y, width, height, sourceX, sourceY);
}

std::optional<Rect> DibImage::Bounds() const
{
    // Asks for the bitmap and not for the loaded flag, so it also answers after a bare ReadBmpFile
    // or ReadBmpBytes.
    if (!bitmap)
        return std::nullopt;
    return bounds;
}

Canvas* DibImage::Surface() const
{
    return loaded ? surface.get() : nullptr;
}

std::optional<LogicalPalette> DibImage::ChoosePalette(const DisplayDevice* device) const
{
    // Only a display that works through a hardware palette needs one; none of ours does.
    if (device == nullptr || !device->paletteBased || !bitmap)
        return std::nullopt;
    // Up to 8 bits the picture's own table already fits a palette; deeper pictures have their
    // colours reduced first.
    if (bitmap->Depth() <= 8)
        return BuildColorTablePalette(*bitmap);
    return BuildOctreePalette(*bitmap, kOctreeColors, kOctreeDepth);
}

std::optional<LogicalPalette> DibImage::BuildColorTablePalette(const Bitmap& source)
{
    if (source.Depth() > 8)
        return std::nullopt;  // 2^depth entries would exceed 256
    // Entries that no pixel value can reach are left out: a 4-bit bitmap with a 256-entry table
    // gives 16.
    const size_t n = std::min(source.ColorTable().size(), size_t{1} << source.Depth());
    if (n == 0)
        return std::nullopt;
    LogicalPalette result;
    for (size_t i = 0; i < n; ++i) {
        const RgbQuad& entry = source.ColorTable()[i];
        result.entries.push_back(PaletteEntry{entry.red, entry.green, entry.blue, 0});
    }
    return result;
}

std::optional<LogicalPalette> DibImage::BuildOctreePalette(const Bitmap& source, int maxColors, int depth)
{
    // The leading :: selects the free function; without it this method would call itself without
    // end.
    return ::BuildOctreePalette(source, maxColors, depth);
}

bool DibImage::LoadBmpFile(const std::string& path)
{
    // Resetting first means a failed load leaves the image empty, whereas a failed ReadBmpFile on
    // its own keeps the earlier bitmap.
    Reset();
    if (!ReadBmpFile(path))
        return false;
    loaded = true;
    return true;
}

bool DibImage::LoadBmpBytes(std::span<const uint8_t> bytes)
{
    Reset();
    if (!ReadBmpBytes(bytes))
        return false;
    loaded = true;
    return true;
}

namespace {

PictureStatus StatusOfBmpRead(BmpReadStatus status)
{
    switch (status) {
    case BmpReadStatus::Ok:
    // A picture whose rows end early still has a bitmap to show, so it counts as a success.
    case BmpReadStatus::PixelsTruncated: return PictureStatus{};
    case BmpReadStatus::HeaderTruncated: return PictureStatus::Failed(PictureFailure::Truncated);
    case BmpReadStatus::Corrupt: return PictureStatus::Failed(PictureFailure::Corrupt);
    case BmpReadStatus::Unsupported: return PictureStatus::Failed(PictureFailure::Unsupported);
    case BmpReadStatus::TooLarge: return PictureStatus::Failed(PictureFailure::TooLarge);
    }
    return PictureStatus::Failed(PictureFailure::Corrupt);
}

}  // namespace

bool DibImage::ReadBmpFile(const std::string& path)
{
    std::optional<BmpReadResult> read = ::ReadBmpFile(path);
    if (!read) {
        bmpStatus = PictureStatus::Failed(PictureFailure::Unreadable);
        return false;
    }
    return TakeBitmap(*read);
}

bool DibImage::ReadBmpBytes(std::span<const uint8_t> bytes)
{
    BmpReadResult read = ReadBmp(bytes);
    return TakeBitmap(read);
}

bool DibImage::TakeBitmap(BmpReadResult& read)
{
    bmpStatus = StatusOfBmpRead(read.status);
    if (!read.bitmap) {
        if (bmpStatus)  // no bitmap is a failure whatever the reader called it
            bmpStatus = PictureStatus::Failed(PictureFailure::Corrupt);
        return false;
    }
    // This assignment frees the old bitmap, so the bounds and any surface have to be renewed
    // before returning.
    bitmap = std::make_unique<Bitmap>(std::move(*read.bitmap));
    bounds = bitmap->Bounds();
    // A surface made earlier must not go on drawing into the bitmap just freed.
    ReselectBitmap();
    return true;
}

void DibImage::AdoptBitmap(Bitmap decoded)
{
    Reset();
    bitmap = std::make_unique<Bitmap>(std::move(decoded));
    bounds = bitmap->Bounds();
    loaded = true;
}

namespace {

// The decode's bitmap, or its 8-bit BMP through the BMP reader, into image.
PictureStatus TakeJpeg(DibImage& image, JpegDecode decode)
{
    // A failed decode empties the image too, so the previous picture does not stay behind under
    // the new one's error.
    if (!decode.status) {
        image.Reset();
        return decode.status;
    }
    if (decode.bitmap) {
        image.AdoptBitmap(std::move(*decode.bitmap));
        return decode.status;
    }
    // The decode succeeded here, so a failure can only come from reading the intermediate BMP, and
    // that reader's reason is the one returned.
    if (!image.LoadBmpBytes(decode.bmp))
        return image.LastBmpStatus();
    return decode.status;
}

}  // namespace

PictureStatus DibImage::LoadJpegFile(const std::string& path, JpegColours colours)
{
    return TakeJpeg(*this, DecodeJpegFile(path, colours));
}

PictureStatus DibImage::LoadJpegBytes(std::span<const uint8_t> bytes, JpegColours colours)
{
    return TakeJpeg(*this, DecodeJpegBytes(bytes, colours));
}
