#include "image/GifImage.h"

#include "image/FileBytes.h"
#include "image/GifFile.h"

GifImage::GifImage() = default;
GifImage::~GifImage() = default;

bool GifImage::LoadGifFile(const std::string& path)
{
    auto bytes = ReadFileBytes(path);
    if (!bytes || bytes->empty()) {
        Reset();
        return false;
    }
    return LoadGifBytes(*bytes);
}

bool GifImage::LoadGifBytes(std::span<const uint8_t> bytes)
{
    if (!gifFile)
        gifFile = std::make_unique<GifFile>();
    ByteBuffer bmp;
    if (!gifFile->ParseBytes(bytes) || !gifFile->WriteFirstImageAsBmp(bmp)) {
        Reset();
        return false;
    }
    return LoadBmpBytes(bmp);
}
