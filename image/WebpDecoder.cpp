/*
 * Decodes WebP data through libwebp into a 24-bit bitmap. DecodeWholeWebp reads the header and
 * checks the size first, then sends animations to DecodeFirstFrame and decodes still pictures
 * itself. Pictures that may be transparent are decoded to RGBA and laid over white by
 * RgbaToBitmap. DecodeWebpBytes then corrects the reason of a failed decode when the data are
 * shorter than their header declares.
 */
#include "image/WebpDecoder.h"

#include <memory>
#include <new>

#include <webp/decode.h>
#include <webp/demux.h>

#include "image/AlphaOverWhite.h"
#include "image/ByteBuffer.h"
#include "image/FileBytes.h"
#include "image/PictureLimits.h"

namespace {

constexpr int kRgbaBytes = 4;

// The RIFF header says how long the file is: one shorter than that was cut, whatever the
// decoder made of what is left.
bool CutShort(std::span<const uint8_t> webp)
{
    if (webp.size() < 8)
        return true;
    // The length is stored lowest byte first: E8 03 00 00 is 0xE8 + 3 * 256 = 1000.
    const uint64_t declared =
        uint64_t{webp[4]} | uint64_t{webp[5]} << 8 | uint64_t{webp[6]} << 16 | uint64_t{webp[7]} << 24;
    // The declared length leaves out the first 8 bytes, so 1000 means a file of 1008 bytes. The
    // sum is in 64 bits because a declared 0xFFFFFFFF would wrap to 7 in 32. Extra bytes at the
    // end do not count as cut.
    return declared + 8 > webp.size();
}

// Meant for a status other than VP8_STATUS_OK, which would fall into the default and read as
// Corrupt.
PictureFailure FailureOf(VP8StatusCode status)
{
    switch (status) {
    case VP8_STATUS_NOT_ENOUGH_DATA: return PictureFailure::Truncated;
    case VP8_STATUS_UNSUPPORTED_FEATURE: return PictureFailure::Unsupported;
    case VP8_STATUS_OUT_OF_MEMORY: return PictureFailure::TooLarge;
    default: return PictureFailure::Corrupt;
    }
}

std::optional<Bitmap> MakeBitmap(int width, int height)
{
    // The sign is tested before the casts, which would turn a negative size into a huge unsigned
    // one.
    if (width <= 0 || height <= 0 ||
        !CheckedPictureLayout(static_cast<uint64_t>(width), static_cast<uint64_t>(height), 24))
        return std::nullopt;
    return Bitmap::Create(width, height, 24);
}

// Rows of red, green, blue, alpha (stride given) over white into the bitmap.
void RgbaToBitmap(const uint8_t* rgba, size_t stride, Bitmap& bitmap)
{
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        RgbaOverWhiteToBgr(rgba + stride * static_cast<size_t>(y), bitmap.Row(y),
                           static_cast<size_t>(bitmap.Width()));
}

// The first frame of an animation, drawn on the animation's canvas as a viewer first shows it.
DecodedPicture DecodeFirstFrame(std::span<const uint8_t> webp)
{
    const WebPData data{webp.data(), webp.size()};
    WebPAnimDecoderOptions options;
    // The initialiser fails when the library's interface version does not match the header
    // compiled against.
    if (!WebPAnimDecoderOptionsInit(&options))
        return DecodedPicture::Failed(PictureFailure::Unsupported);
    options.color_mode = MODE_RGBA;
    options.use_threads = 0;
    // The decoder refers to the bytes of webp without copying them, so they must outlive it. The
    // unique_ptr deletes it on every return below.
    std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> decoder(WebPAnimDecoderNew(&data, &options),
                                                                         &WebPAnimDecoderDelete);
    // A null decoder carries no reason, so the header is read again for a status. If the header is
    // sound, the fault is put down to the data behind it.
    if (!decoder) {
        WebPBitstreamFeatures features;
        const VP8StatusCode status = WebPGetFeatures(webp.data(), webp.size(), &features);
        return DecodedPicture::Failed(status == VP8_STATUS_OK ? PictureFailure::Corrupt : FailureOf(status));
    }
    WebPAnimInfo info;
    if (!WebPAnimDecoderGetInfo(decoder.get(), &info))
        return DecodedPicture::Failed(PictureFailure::Corrupt);
    std::optional<Bitmap> bitmap =
        MakeBitmap(static_cast<int>(info.canvas_width), static_cast<int>(info.canvas_height));
    if (!bitmap)
        return DecodedPicture::Failed(PictureFailure::TooLarge);
    uint8_t* canvas = nullptr;
    int timestamp = 0;
    // The canvas belongs to the decoder and is valid only until its next call or deletion, so the
    // pixels are copied into the bitmap before returning.
    if (!WebPAnimDecoderGetNext(decoder.get(), &canvas, &timestamp))
        return DecodedPicture::Failed(PictureFailure::Corrupt);
    RgbaToBitmap(canvas, size_t{info.canvas_width} * kRgbaBytes, *bitmap);
    return DecodedPicture{std::move(bitmap), PictureStatus{}};
}

DecodedPicture DecodeWholeWebp(std::span<const uint8_t> webp)
{
    WebPBitstreamFeatures features;
    const VP8StatusCode status = WebPGetFeatures(webp.data(), webp.size(), &features);
    if (status != VP8_STATUS_OK)
        return DecodedPicture::Failed(FailureOf(status));
    // The canvas an animation's decoder would allocate is checked here, before it does.
    if (features.width <= 0 || features.height <= 0 ||
        !CheckedPictureLayout(static_cast<uint64_t>(features.width), static_cast<uint64_t>(features.height),
                              24))
        return DecodedPicture::Failed(PictureFailure::TooLarge);
    if (features.has_animation)
        return DecodeFirstFrame(webp);
    std::optional<Bitmap> bitmap = MakeBitmap(features.width, features.height);
    if (!bitmap)
        return DecodedPicture::Failed(PictureFailure::TooLarge);
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return DecodedPicture::Failed(PictureFailure::Unsupported);
    // Without alpha the rows go straight into the bitmap; with it, through a buffer of their
    // own and over white.
    ByteBuffer rgba;
    WebPDecBuffer& out = config.output;
    out.is_external_memory = 1;
    if (features.has_alpha) {
        // The limits keep the width to 2^28 pixels at most, so the stride is at most 2^30 and fits
        // the int that libwebp takes.
        const size_t stride = static_cast<size_t>(features.width) * kRgbaBytes;
        try {
            rgba.resize(stride * static_cast<size_t>(features.height));
        } catch (const std::bad_alloc&) {
            return DecodedPicture::Failed(PictureFailure::TooLarge);
        }
        out.colorspace = MODE_RGBA;
        out.u.RGBA = {rgba.data(), static_cast<int>(stride), rgba.size()};
    } else {
        // libwebp writes blue, green, red straight into the bitmap's own memory, so the bitmap
        // must stay alive and in place until WebPDecode returns.
        out.colorspace = MODE_BGR;
        out.u.RGBA = {bitmap->Bits(), static_cast<int>(bitmap->Stride()), bitmap->SizeBytes()};
    }
    const VP8StatusCode decoded = WebPDecode(webp.data(), webp.size(), &config);
    // Runs before the status is tested so that a failed decode is cleaned up too. With
    // is_external_memory set, it leaves the bitmap and the rgba buffer alone.
    WebPFreeDecBuffer(&out);
    if (decoded != VP8_STATUS_OK)
        return DecodedPicture::Failed(FailureOf(decoded));
    if (features.has_alpha)
        RgbaToBitmap(rgba.data(), static_cast<size_t>(features.width) * kRgbaBytes, *bitmap);
    return DecodedPicture{std::move(bitmap), PictureStatus{}};
}

}  // namespace

DecodedPicture DecodeWebpBytes(std::span<const uint8_t> webp)
{
    DecodedPicture decoded = DecodeWholeWebp(webp);
    // A cut file can also fail as Corrupt or Unsupported, and the missing bytes explain it better.
    // TooLarge stays, since a complete file would be refused as well. A decode that succeeded is
    // left as it is, even if the data are short.
    if (!decoded.status && decoded.status.failure != PictureFailure::TooLarge && CutShort(webp))
        decoded.status = PictureStatus::Failed(PictureFailure::Truncated);
    return decoded;
}

DecodedPicture DecodeWebpFile(const std::string& path)
{
    // The file is read whole because the decoding calls take all the bytes at once.
    const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path);
    if (!bytes)
        return DecodedPicture::Failed(PictureFailure::Unreadable);
    return DecodeWebpBytes(*bytes);
}
