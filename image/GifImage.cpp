/*
 * Turns a GIF file or its bytes into the picture's own bitmap: parsing decodes the first image,
 * which is then moved out of the block model, and each failure ends in Reset().
 */
#include "image/GifImage.h"

#include "image/GifFile.h"
#include "platform/Bitmap.h"

GifImage::GifImage() = default;
// Defined here, where GifFile is complete, because unique_ptr must be able to delete it.
GifImage::~GifImage() = default;

bool GifImage::LoadGifFile(const std::string& path)
{
    gifFile = std::make_unique<GifFile>();
    if (!gifFile->Parse(path)) {
        gifFile.reset();  // nothing could be read
        Reset();
        return false;
    }
    return TakeDecodedImage();
}

bool GifImage::LoadGifBytes(std::span<const uint8_t> bytes)
{
    if (!gifFile)
        gifFile = std::make_unique<GifFile>();
    if (!gifFile->ParseBytes(bytes)) {
        Reset();
        return false;
    }
    return TakeDecodedImage();
}

bool GifImage::TakeDecodedImage()
{
    std::optional<Bitmap> decoded = gifFile->TakeFirstImage();
    if (!decoded) {
        Reset();
        return false;
    }
    AdoptBitmap(std::move(*decoded));
    return true;
}
