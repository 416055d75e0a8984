#include "image/PngDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include <png.h>

#include "image/AlphaOverWhite.h"
#include "image/ByteBuffer.h"
#include "image/PictureLimits.h"

namespace {

constexpr int kRgbaBytes = 4;
// libpng reads an ancillary chunk it knows (text, colour profiles, times) into memory whole: a
// small file whose tEXt length field says 2 GB had it allocate 2 GB. None of them changes the
// picture shown, so all but tRNS are passed over unread, a few bytes at a time.
constexpr int kEveryAncillaryChunkButTrns = -1;

// Where the bytes come from: a file read as libpng asks, or bytes in memory.
struct Input {
    FILE* file = nullptr;
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t offset = 0;
};

// Everything a longjmp out of libpng must not skip the destructor of lives here, in the
// caller's frame.
struct Decode {
    Input input;
    bool endedEarly = false;  // the bytes ran out before libpng was done
    bool readError = false;
    PictureFailure ownFailure = PictureFailure::None;
    std::jmp_buf escape;
    std::optional<Bitmap> bitmap;
    ByteBuffer rgba;  // rows with alpha before they go over white
};

Decode& DecodeOf(png_structp png)
{
    return *static_cast<Decode*>(png_get_error_ptr(png));
}

// The reason reaches the user in the load's own words; libpng's text is not needed.
[[noreturn]] void OnError(png_structp png, png_const_charp)
{
    std::longjmp(DecodeOf(png).escape, 1);
}

void OnWarning(png_structp, png_const_charp)
{
}

void ReadBytes(png_structp png, png_bytep out, size_t count)
{
    Decode& decode = DecodeOf(png);
    Input& in = decode.input;
    size_t got = 0;
    if (in.file != nullptr) {
        got = std::fread(out, 1, count, in.file);
        decode.readError = std::ferror(in.file) != 0;
    } else {
        got = std::min(count, in.size - in.offset);
        std::memcpy(out, in.data + in.offset, got);
        in.offset += got;
    }
    if (got < count) {
        decode.endedEarly = true;
        png_error(png, "the file ends early");
    }
}

[[noreturn]] void Refuse(png_structp png, PictureFailure failure)
{
    DecodeOf(png).ownFailure = failure;
    std::longjmp(DecodeOf(png).escape, 1);
}

// Kept free of C++ objects with destructors: libpng leaves it by longjmp.
void Run(png_structp png, png_infop info, Decode& decode)
{
    png_set_read_fn(png, nullptr, &ReadBytes);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, kEveryAncillaryChunkButTrns);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!CheckedPictureLayout(width, height, 24))
        Refuse(png, PictureFailure::TooLarge);

    // Every form becomes 8-bit red, green, blue, with alpha where the file has any.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const bool alpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0;
    if (!alpha)
        png_set_bgr(png);

    decode.bitmap = Bitmap::Create(static_cast<int32_t>(width), static_cast<int32_t>(height), 24);
    if (!decode.bitmap)
        Refuse(png, PictureFailure::TooLarge);
    const size_t rgbaStride = size_t{width} * kRgbaBytes;
    if (alpha) {
        // An interlaced picture fills its rows in several passes, so it needs them all.
        const size_t rows = passes > 1 ? height : 1;
        try {
            decode.rgba.resize(rgbaStride * rows);
        } catch (const std::bad_alloc&) {
            Refuse(png, PictureFailure::TooLarge);
        }
    }
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) {
            uint8_t* row = decode.bitmap->Row(static_cast<int32_t>(y));
            if (!alpha) {
                png_read_row(png, row, nullptr);
                continue;
            }
            uint8_t* rgba = decode.rgba.data() + (passes > 1 ? rgbaStride * y : 0);
            png_read_row(png, rgba, nullptr);
            if (pass == passes - 1)
                RgbaOverWhiteToBgr(rgba, row, width);
        }
}

PictureStatus StatusOf(const Decode& decode)
{
    if (decode.readError)
        return PictureStatus::Failed(PictureFailure::Unreadable);
    if (decode.ownFailure != PictureFailure::None)
        return PictureStatus::Failed(decode.ownFailure);
    if (decode.endedEarly)
        return PictureStatus::Failed(PictureFailure::Truncated);
    return PictureStatus::Failed(PictureFailure::Corrupt);
}

DecodedPicture DecodeFrom(const Input& input)
{
    Decode decode;
    decode.input = input;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decode, &OnError, &OnWarning);
    if (png == nullptr)
        return DecodedPicture::Failed(PictureFailure::TooLarge);
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return DecodedPicture::Failed(PictureFailure::TooLarge);
    }
    if (setjmp(decode.escape)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return DecodedPicture::Failed(StatusOf(decode).failure);
    }
    Run(png, info, decode);
    png_destroy_read_struct(&png, &info, nullptr);
    return DecodedPicture{std::move(decode.bitmap), PictureStatus{}};
}

}  // namespace

DecodedPicture DecodePngFile(const std::string& path)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return DecodedPicture::Failed(PictureFailure::Unreadable);
    Input input;
    input.file = file.get();
    return DecodeFrom(input);
}

DecodedPicture DecodePngBytes(std::span<const uint8_t> png)
{
    Input input;
    input.data = png.data();
    input.size = png.size();
    return DecodeFrom(input);
}
