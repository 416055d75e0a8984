/*
 * Loads a picture of whichever kind its content is detected as and passes drawing and queries on
 * to the image that holds it. Load and LoadFromMemory drop the old picture, detect the kind and
 * hand a source object to LoadImage, which fills the slot for that kind and points current at it.
 * The slots own the images; current only borrows, and the forwarding methods test it for null.
 */
#include "image/Picture.h"

#include "image/FileBytes.h"
#include "image/GifFile.h"
#include "image/PictureLimits.h"
#include "image/PngDecoder.h"
#include "image/UnrecognisedFile.h"
#include "image/WebpDecoder.h"
#include "platform/Bitmap.h"

namespace {

// The GIF reader answers only true or false; what it kept of the file tells which failure it was.
PictureStatus GifFailure(const GifImage& image)
{
    // The checks run from the most specific cause to the least: no file kept, a screen size for
    // which no 24-bit layout is possible, data cut short, and otherwise corrupt content.
    const GifFile* file = image.GetGifFile();
    if (file == nullptr)
        return PictureStatus::Failed(PictureFailure::Unreadable);
    if (!CheckedPictureLayout(static_cast<uint64_t>(file->screen.width),
                              static_cast<uint64_t>(file->screen.height), 24))
        return PictureStatus::Failed(PictureFailure::TooLarge);
    if (file->Truncated())
        return PictureStatus::Failed(PictureFailure::Truncated);
    return PictureStatus::Failed(PictureFailure::Corrupt,
                                 file->images.Count() == 0 ? "the GIF holds no image" : "");
}

// A load reads either a named file or bytes already in memory; each loader has both forms.
struct FileSource {
    // Only a reference is held, so the source must not outlive the caller's string; it is used
    // within a single Load call.
    const std::string& path;
    PictureStatus Unrecognised() const { return ReasonForUnrecognisedFile(path); }
    bool Bmp(DibImage& image) const { return image.LoadBmpFile(path); }
    bool Gif(GifImage& image) const { return image.LoadGifFile(path); }
    PictureStatus Jpeg(DibImage& image, JpegColours colours) const
    {
        return image.LoadJpegFile(path, colours);
    }
    DecodedPicture Png() const { return DecodePngFile(path); }
    DecodedPicture Webp() const { return DecodeWebpFile(path); }
};

struct MemorySource {
    // A view, not a copy: the caller's bytes must stay in place until the load returns.
    std::span<const uint8_t> bytes;
    PictureStatus Unrecognised() const { return ReasonForUnrecognisedBytes(bytes); }
    bool Bmp(DibImage& image) const { return image.LoadBmpBytes(bytes); }
    bool Gif(GifImage& image) const { return image.LoadGifBytes(bytes); }
    PictureStatus Jpeg(DibImage& image, JpegColours colours) const
    {
        return image.LoadJpegBytes(bytes, colours);
    }
    DecodedPicture Png() const { return DecodePngBytes(bytes); }
    DecodedPicture Webp() const { return DecodeWebpBytes(bytes); }
};

// A bitmap a library decoded becomes the image's.
PictureStatus Take(DibImage& image, DecodedPicture decoded)
{
    // The bitmap is moved over when there is one, and the decoder's status is passed on either
    // way.
    if (decoded.bitmap)
        image.AdoptBitmap(std::move(*decoded.bitmap));
    return decoded.status;
}

}  // namespace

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
    decodedImage.reset();
}

PictureStatus Picture::Load(const std::string& path, const DisplayDevice* device,
                            const PictureOptions& options)
{
    // The old picture goes before anything can fail, so after a failed load it is no longer shown.
    Free();
    // Reset here because an empty path returns before detection and would otherwise leave the
    // previous picture's kind standing.
    kind = ImageFileKind::None;
    if (path.empty())
        return PictureStatus::Failed(PictureFailure::Unreadable, "no file is named");
    kind = DetectImageFileKind(path);
    // The source type picks the LoadImage instance at compile time, so files and memory share one
    // set of rules.
    return LoadImage(FileSource{path}, options, device);
}

PictureStatus Picture::LoadFromMemory(std::span<const uint8_t> bytes, const DisplayDevice* device,
                                      const PictureOptions& options)
{
    Free();
    kind = DetectImageKindOfBytes(bytes);
    return LoadImage(MemorySource{bytes}, options, device);
}

template <typename Source>
PictureStatus Picture::LoadImage(const Source& source, const PictureOptions& options,
                                 const DisplayDevice* device)
{
    // The default status counts as success; the BMP and GIF cases replace it only when their
    // reader returns false.
    PictureStatus status;
    switch (kind) {
    // Leaves with current still null after Free, so the forwarding methods below have nothing to
    // pass on to.
    case ImageFileKind::None: return source.Unrecognised();
    case ImageFileKind::Bmp:
        bmpImage = std::make_unique<DibImage>();
        // Set before the reader runs, so a failed load still leaves current pointing at the image
        // object, and kind keeps what was detected.
        current = bmpImage.get();
        if (!source.Bmp(*bmpImage))
            status = bmpImage->LastBmpStatus();
        break;
    case ImageFileKind::Jpeg:
        jpegImage = std::make_unique<DibImage>();
        current = jpegImage.get();
        // The colour choice reaches only this reader; the other kinds ignore it.
        status = source.Jpeg(*jpegImage, options.jpegColours);
        break;
    case ImageFileKind::Gif:
        gifImage = std::make_unique<GifImage>();
        current = gifImage.get();
        if (!source.Gif(*gifImage))
            status = GifFailure(*gifImage);
        break;
    case ImageFileKind::Png:
    case ImageFileKind::Webp:
        decodedImage = std::make_unique<DibImage>();
        current = decodedImage.get();
        // PNG and WebP share one slot, as both decoders hand back a finished bitmap, and kind is
        // what still tells them apart.
        status = Take(*decodedImage, kind == ImageFileKind::Png ? source.Png() : source.Webp());
        break;
    }
    // A failed load whose reader said nothing more is still a failure.
    if (status && (current == nullptr || !current->IsLoaded()))
        status = PictureStatus::Failed(PictureFailure::Corrupt);
    // For an image that did not load this makes nothing.
    if (device != nullptr)
        current->MakeSurface(device);
    // A surface that could not be made does not show here: the status speaks of the decoding
    // alone.
    return status;
}

void Picture::Draw(DrawTarget& target, int x, int y, int width, int height, int sourceX, int sourceY) const
{
    // Drawing without a picture does nothing and reports nothing.
    if (current != nullptr)
        current->Draw(target, x, y, width, height, sourceX, sourceY);
}

std::optional<Rect> Picture::Bounds() const
{
    // No value when there is no current image; otherwise the image itself decides, even one whose
    // load failed.
    return current != nullptr ? current->Bounds() : std::nullopt;
}

Canvas* Picture::Surface() const
{
    return current != nullptr ? current->Surface() : nullptr;
}

void Picture::ReselectBitmap()
{
    if (current != nullptr)
        current->ReselectBitmap();
}

const Bitmap* Picture::GetBitmap() const
{
    // Callers must expect null, both before the first load and after Free.
    return current != nullptr ? current->GetBitmap() : nullptr;
}
