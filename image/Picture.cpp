#include "image/Picture.h"

#include "platform/Bitmap.h"

Picture::Picture() = default;

Picture::~Picture()
{
    Free();
}

void Picture::Free()
{
    // Every slot, not just the current kind's: at most one is filled, and none may outlive this.
    current = nullptr;
    bmpImage.reset();
    jpegImage.reset();
    gifImage.reset();
}

bool Picture::Load(const std::string& path, const DisplayDevice* device)
{
    Free();
    kind = ImageFileKind::None;
    if (path.empty())
        return false;
    kind = DetectImageFileKind(path);
    return LoadImage([&](DibImage& image) { return image.LoadBmpFile(path); },
                     [&](GifImage& image) { return image.LoadGifFile(path); },
                     [&](DibImage& image) { return image.LoadJpegFile(path); }, device);
}

bool Picture::LoadFromMemory(std::span<const uint8_t> bytes, const DisplayDevice* device)
{
    Free();
    kind = DetectImageKindOfBytes(bytes);
    return LoadImage([&](DibImage& image) { return image.LoadBmpBytes(bytes); },
                     [&](GifImage& image) { return image.LoadGifBytes(bytes); },
                     [&](DibImage& image) { return image.LoadJpegBytes(bytes); }, device);
}

template <typename LoadBmp, typename LoadGif, typename LoadJpeg>
bool Picture::LoadImage(LoadBmp loadBmp, LoadGif loadGif, LoadJpeg loadJpeg,
                        const DisplayDevice* device)
{
    bool loaded = false;
    switch (kind) {
    case ImageFileKind::None:
        return false;
    case ImageFileKind::Bmp:
        bmpImage = std::make_unique<DibImage>();
        current = bmpImage.get();
        loaded = loadBmp(*bmpImage);
        break;
    case ImageFileKind::Jpeg:
        jpegImage = std::make_unique<DibImage>();
        current = jpegImage.get();
        loaded = loadJpeg(*jpegImage);
        break;
    case ImageFileKind::Gif:
        gifImage = std::make_unique<GifImage>();
        current = gifImage.get();
        loaded = loadGif(*gifImage);
        break;
    }
    // For an image that did not load this makes nothing.
    if (device != nullptr)
        current->SelectIntoMemoryDc(device);
    return loaded;
}

void Picture::Draw(DrawTarget& target, int x, int y, int width, int height, int sourceX,
                   int sourceY) const
{
    if (current != nullptr)
        current->Draw(target, x, y, width, height, sourceX, sourceY);
}

std::optional<Rect> Picture::Bounds() const
{
    return current != nullptr ? current->Bounds() : std::nullopt;
}

Canvas* Picture::MemoryDc() const
{
    return current != nullptr ? current->MemoryDc() : nullptr;
}

void Picture::ReselectBitmap()
{
    if (current != nullptr)
        current->ReselectBitmap();
}

const Bitmap* Picture::GetBitmap() const
{
    return current != nullptr ? current->GetBitmap() : nullptr;
}
