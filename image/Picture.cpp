#include "image/Picture.h"

#include "image/FileBytes.h"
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
    // The kind is told from the first bytes before the whole file is read, so that a large
    // file of another kind costs nothing.
    if (DetectImageFileKind(path) == ImageFileKind::None)
        return false;
    auto bytes = ReadFileBytes(path);
    if (!bytes)
        return false;
    return LoadFromMemory(*bytes, device);
}

bool Picture::LoadFromMemory(std::span<const uint8_t> bytes, const DisplayDevice* device)
{
    Free();
    kind = DetectImageKindOfBytes(bytes);
    bool loaded = false;
    switch (kind) {
    case ImageFileKind::None:
        return false;
    case ImageFileKind::Bmp:
        bmpImage = std::make_unique<DibImage>();
        current = bmpImage.get();
        loaded = bmpImage->LoadBmpBytes(bytes);
        break;
    case ImageFileKind::Jpeg:
        jpegImage = std::make_unique<DibImage>();
        current = jpegImage.get();
        loaded = jpegImage->LoadJpegBytes(bytes);
        break;
    case ImageFileKind::Gif:
        gifImage = std::make_unique<GifImage>();
        current = gifImage.get();
        loaded = gifImage->LoadGifBytes(bytes);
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
