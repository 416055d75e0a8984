#include "image/JpegDecoder.h"

// libjpeg's header needs FILE and size_t declared first.
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include <jerror.h>
#include <jpeglib.h>

#include "image/BmpFormat.h"
#include "image/PictureLimits.h"

namespace {

constexpr uint32_t kTableEntries = 256;
constexpr uint32_t kPixelOffset = bmp::kHeadersSize + kTableEntries * 4;  // 1078
constexpr int kDotsPerCentimetre = 2;
// A few bytes of a progressive JPEG can claim a picture whose coefficients alone need
// gigabytes; beyond this libjpeg stops with an error instead of allocating.
constexpr long kMaxLibraryMemory = 1L << 30;

struct ErrorManager {
    jpeg_error_mgr library;
    std::jmp_buf escape;
};

[[noreturn]] void ExitToCaller(j_common_ptr info)
{
    (*info->err->output_message)(info);
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// Raises a library error with one of libjpeg's own messages: the same road as any other
// failure of the decode.
[[noreturn]] void Fail(j_decompress_ptr info, int code)
{
    info->err->msg_code = code;
    (*info->err->error_exit)(reinterpret_cast<j_common_ptr>(info));
    std::abort();  // error_exit never returns
}

using SourceSetup = void (*)(j_decompress_ptr, void*);

// Kept free of C++ objects with destructors: a longjmp out of libjpeg passes over this frame.
bool Decode(SourceSetup setup, void* source, ByteBuffer& bmp)
{
    jpeg_decompress_struct info;
    std::memset(&info, 0, sizeof info);
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = &ExitToCaller;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMaxLibraryMemory;
    setup(&info, source);
    jpeg_read_header(&info, TRUE);

    info.quantize_colors = TRUE;
    info.two_pass_quantize = FALSE;
    info.desired_number_of_colors = static_cast<int>(kTableEntries);
    if (info.out_color_space != JCS_GRAYSCALE && info.out_color_space != JCS_RGB)
        Fail(&info, JERR_CONVERSION_NOTIMPL);
    jpeg_calc_output_dimensions(&info);
    std::optional<PictureLayout> layout =
        CheckedPictureLayout(info.output_width, info.output_height, 8);
    if (!layout)
        Fail(&info, JERR_WIDTH_OVERFLOW);

    const uint32_t fileSize = kPixelOffset + static_cast<uint32_t>(layout->imageBytes);
    bmp.clear();
    try {
        bmp.reserve(fileSize);  // so that nothing below reallocates or throws
    } catch (const std::bad_alloc&) {
        Fail(&info, JERR_OUT_OF_MEMORY);
    }
    jpeg_start_decompress(&info);
    bmp::AppendFileHeader(bmp, fileSize, kPixelOffset);
    bmp::InfoHeader header;
    header.width = static_cast<int32_t>(layout->width);
    header.height = static_cast<int32_t>(layout->height);
    header.bitCount = 8;
    if (info.density_unit == kDotsPerCentimetre) {
        header.xPelsPerMeter = info.X_density * 100;
        header.yPelsPerMeter = info.Y_density * 100;
    }
    header.colorsUsed = kTableEntries;
    bmp::AppendInfoHeader(bmp, header);
    const int colors = info.actual_number_of_colors;
    const bool grey = info.out_color_components == 1;
    for (uint32_t i = 0; i < kTableEntries; ++i) {
        int n = static_cast<int>(i);
        bool used = n < colors;
        uint8_t red = used ? info.colormap[0][n] : 0;
        uint8_t green = used ? info.colormap[grey ? 0 : 1][n] : 0;
        uint8_t blue = used ? info.colormap[grey ? 0 : 2][n] : 0;
        bmp.insert(bmp.end(), {blue, green, red, 0});
    }
    bmp.resize(fileSize);

    // Rows go straight to their bottom-up place in the file's bytes.
    uint8_t* pixels = bmp.data() + kPixelOffset;
    const size_t padding = layout->stride - layout->width;
    while (info.output_scanline < info.output_height) {
        uint8_t* row = pixels + static_cast<size_t>(layout->height - 1 - info.output_scanline) *
                                    layout->stride;
        JSAMPROW rows[1] = {row};
        if (jpeg_read_scanlines(&info, rows, 1) != 1)
            Fail(&info, JERR_BAD_STATE);
        std::memset(row + layout->width, 0, padding);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

struct MemorySource {
    const uint8_t* data;
    size_t size;
};

void SetupFileSource(j_decompress_ptr info, void* source)
{
    jpeg_stdio_src(info, static_cast<FILE*>(source));
}

void SetupMemorySource(j_decompress_ptr info, void* source)
{
    auto* memory = static_cast<MemorySource*>(source);
    jpeg_mem_src(info, memory->data, static_cast<unsigned long>(memory->size));
}

}  // namespace

bool DecodeJpegToBmp(const std::string& jpegPath, ByteBuffer& bmp)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(jpegPath.c_str(), "rb"), &std::fclose);
    if (!file)
        return false;
    return Decode(&SetupFileSource, file.get(), bmp);
}

bool DecodeJpegBytesToBmp(std::span<const uint8_t> jpeg, ByteBuffer& bmp)
{
    MemorySource source{jpeg.data(), jpeg.size()};
    return Decode(&SetupMemorySource, &source, bmp);
}
