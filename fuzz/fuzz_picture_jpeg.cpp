// JPEG bytes into Picture::Load's path: libjpeg with the quantiser, the 8-bit BMP, the reader;
// and the full-colour decode with its ink conversion.

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "fuzz_picture_check.h"

namespace {

struct QuietErrors {
    jpeg_error_mgr library;
    std::jmp_buf escape;
};

void Escape(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<QuietErrors*>(info->err)->escape, 1);
}

void Silent(j_common_ptr)
{
}

// The picture size the header claims, or false when there is no readable header.
bool ClaimedSize(const uint8_t* data, size_t size, uint64_t& width, uint64_t& height)
{
    jpeg_decompress_struct info;
    QuietErrors errors;
    info.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = Escape;
    errors.library.output_message = Silent;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    width = info.image_width;
    height = info.image_height;
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // GIF and BMP bytes have targets of their own, with their own size budget.
    if (DetectImageKindOfBytes(std::span<const uint8_t>(data, size)) != ImageFileKind::Jpeg)
        return 0;
    uint64_t width = 0;
    uint64_t height = 0;
    if (ClaimedSize(data, size, width, height) && !fuzz_picture::WithinFuzzBudget(width, height))
        return 0;
    // Both forms: the 256-colour BMP and the full-colour bitmap (ink JPEGs always take the latter).
    PictureOptions full;
    full.jpegColours = JpegColours::Full;
    fuzz_picture::LoadAndCheck(std::span<const uint8_t>(data, size));
    fuzz_picture::LoadAndCheck(std::span<const uint8_t>(data, size), full);
    return 0;
}
