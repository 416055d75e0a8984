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
constexpr int kInkComponents = 4;

struct ErrorManager {
    jpeg_error_mgr library;
    std::jmp_buf escape;
    void (*standardEmit)(j_common_ptr, int);
    // libjpeg met the end of the data and went on as if the picture ended there; a failure
    // after that is a file cut short, whatever libjpeg's own message says.
    bool endedEarly;
    // A refusal of this decoder's own (the scan cap, the picture limits), not libjpeg's.
    PictureFailure ownFailure;
    const char* ownDetail;
};

ErrorManager& ErrorsOf(j_common_ptr info)
{
    return *reinterpret_cast<ErrorManager*>(info->err);
}

[[noreturn]] void ExitToCaller(j_common_ptr info)
{
    (*info->err->output_message)(info);
    std::longjmp(ErrorsOf(info).escape, 1);
}

void NoteMessage(j_common_ptr info, int level)
{
    ErrorManager& errors = ErrorsOf(info);
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        errors.endedEarly = true;
    errors.standardEmit(info, level);
}

// Raises a library error with one of libjpeg's own messages: the same road as any other
// failure of the decode.
[[noreturn]] void Fail(j_decompress_ptr info, int code)
{
    info->err->msg_code = code;
    (*info->err->error_exit)(reinterpret_cast<j_common_ptr>(info));
    std::abort();  // error_exit never returns
}

[[noreturn]] void Refuse(j_common_ptr info, PictureFailure failure, const char* detail)
{
    ErrorManager& errors = ErrorsOf(info);
    errors.ownFailure = failure;
    errors.ownDetail = detail;
    std::longjmp(errors.escape, 1);
}

// libjpeg calls this as it reads: often enough to stop a file of endless scans early.
void CheckScanCount(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans)
        Refuse(info, PictureFailure::TooLarge, "the JPEG has more than 500 scans");
}

PictureStatus StatusAfterEscape(const ErrorManager& errors)
{
    if (errors.ownFailure != PictureFailure::None)
        return PictureStatus::Failed(errors.ownFailure, errors.ownDetail ? errors.ownDetail : "");
    if (errors.endedEarly)
        return PictureStatus::Failed(PictureFailure::Truncated);
    switch (errors.library.msg_code) {
    case JERR_INPUT_EMPTY: return PictureStatus::Failed(PictureFailure::Truncated);
    case JERR_OUT_OF_MEMORY:
    case JERR_WIDTH_OVERFLOW:
    case JERR_IMAGE_TOO_BIG: return PictureStatus::Failed(PictureFailure::TooLarge);
    case JERR_CONVERSION_NOTIMPL:
    case JERR_BAD_PRECISION:
    case JERR_ARITH_NOTIMPL:
    case JERR_NOT_COMPILED: return PictureStatus::Failed(PictureFailure::Unsupported);
    default: return PictureStatus::Failed(PictureFailure::Corrupt);
    }
}

uint8_t Scale(unsigned a, unsigned b)
{
    return static_cast<uint8_t>((a * b + 127) / 255);
}

// One row of ink values to blue, green, red. Adobe's files hold the inks inverted (0 is full
// ink), which is how nearly every CMYK JPEG comes; a file without Adobe's marker holds them
// as they are.
void InksToBgr(const uint8_t* inks, uint8_t* bgr, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, inks += kInkComponents, bgr += 3) {
        const unsigned flip = inverted ? 0 : 255;
        const unsigned c = inks[0] ^ flip, m = inks[1] ^ flip, y = inks[2] ^ flip, k = inks[3] ^ flip;
        bgr[0] = Scale(y, k);
        bgr[1] = Scale(m, k);
        bgr[2] = Scale(c, k);
    }
}

// Reserves the 8-bit BMP's bytes and writes its headers and colour table.
void StartBmp(j_decompress_ptr info, const PictureLayout& layout, ByteBuffer& bmp)
{
    const uint32_t fileSize = kPixelOffset + static_cast<uint32_t>(layout.imageBytes);
    bmp.clear();
    try {
        bmp.reserve(fileSize);  // so that nothing below reallocates or throws
    } catch (const std::bad_alloc&) {
        Fail(info, JERR_OUT_OF_MEMORY);
    }
    bmp::AppendFileHeader(bmp, fileSize, kPixelOffset);
    bmp::InfoHeader header;
    header.width = static_cast<int32_t>(layout.width);
    header.height = static_cast<int32_t>(layout.height);
    header.bitCount = 8;
    if (info->density_unit == kDotsPerCentimetre) {
        header.xPelsPerMeter = info->X_density * 100;
        header.yPelsPerMeter = info->Y_density * 100;
    }
    header.colorsUsed = kTableEntries;
    bmp::AppendInfoHeader(bmp, header);
    const int colors = info->actual_number_of_colors;
    const bool grey = info->out_color_components == 1;
    for (uint32_t i = 0; i < kTableEntries; ++i) {
        int n = static_cast<int>(i);
        bool used = n < colors;
        uint8_t red = used ? info->colormap[0][n] : 0;
        uint8_t green = used ? info->colormap[grey ? 0 : 1][n] : 0;
        uint8_t blue = used ? info->colormap[grey ? 0 : 2][n] : 0;
        bmp.insert(bmp.end(), {blue, green, red, 0});
    }
    bmp.resize(fileSize);
}

// Rows go straight to their bottom-up place in the BMP's bytes.
void ReadQuantisedRows(j_decompress_ptr info, const PictureLayout& layout, ByteBuffer& bmp)
{
    uint8_t* pixels = bmp.data() + kPixelOffset;
    const size_t padding = layout.stride - layout.width;
    while (info->output_scanline < info->output_height) {
        uint8_t* row =
            pixels + static_cast<size_t>(layout.height - 1 - info->output_scanline) * layout.stride;
        JSAMPROW rows[1] = {row};
        if (jpeg_read_scanlines(info, rows, 1) != 1)
            Fail(info, JERR_BAD_STATE);
        std::memset(row + layout.width, 0, padding);
    }
}

// Rows go straight into the bitmap, as blue-green-red from libjpeg or through the ink
// conversion from a row of scratch.
void ReadFullColourRows(j_decompress_ptr info, bool inks, Bitmap& bitmap, ByteBuffer& scratch)
{
    const bool inverted = info->saw_Adobe_marker != 0;
    while (info->output_scanline < info->output_height) {
        uint8_t* row = bitmap.Row(static_cast<int32_t>(info->output_scanline));
        JSAMPROW rows[1] = {inks ? scratch.data() : row};
        if (jpeg_read_scanlines(info, rows, 1) != 1)
            Fail(info, JERR_BAD_STATE);
        if (inks)
            InksToBgr(scratch.data(), row, info->output_width, inverted);
    }
}

using SourceSetup = void (*)(j_decompress_ptr, void*);

// Kept free of C++ objects with destructors: a longjmp out of libjpeg passes over this frame.
// Everything that owns memory lives in out, in the caller's frame.
void Decode(SourceSetup setup, void* source, JpegColours colours, JpegDecode& out)
{
    jpeg_decompress_struct info;
    std::memset(&info, 0, sizeof info);
    ErrorManager errors;
    std::memset(&errors, 0, sizeof errors);
    info.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = &ExitToCaller;
    errors.standardEmit = errors.library.emit_message;
    errors.library.emit_message = &NoteMessage;
    jpeg_progress_mgr progress;
    std::memset(&progress, 0, sizeof progress);
    progress.progress_monitor = &CheckScanCount;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        out.status = StatusAfterEscape(errors);
        return;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMaxLibraryMemory;
    info.progress = &progress;
    setup(&info, source);
    jpeg_read_header(&info, TRUE);

    const bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    const bool reduce = colours == JpegColours::Reduce256 && !inks;
    if (reduce) {
        info.quantize_colors = TRUE;
        info.two_pass_quantize = FALSE;
        info.desired_number_of_colors = static_cast<int>(kTableEntries);
        if (info.out_color_space != JCS_GRAYSCALE && info.out_color_space != JCS_RGB)
            Fail(&info, JERR_CONVERSION_NOTIMPL);
    } else {
        // libjpeg turns YCCK into CMYK itself; the inks become RGB here.
        info.out_color_space = inks ? JCS_CMYK : JCS_EXT_BGR;
    }
    jpeg_calc_output_dimensions(&info);
    const std::optional<PictureLayout> layout =
        CheckedPictureLayout(info.output_width, info.output_height, reduce ? 8 : 24);
    if (!layout)
        Refuse(reinterpret_cast<j_common_ptr>(&info), PictureFailure::TooLarge, nullptr);

    if (reduce) {
        jpeg_start_decompress(&info);
        StartBmp(&info, *layout, out.bmp);
        ReadQuantisedRows(&info, *layout, out.bmp);
    } else {
        out.bitmap =
            Bitmap::Create(static_cast<int32_t>(layout->width), static_cast<int32_t>(layout->height), 24);
        if (!out.bitmap)
            Fail(&info, JERR_OUT_OF_MEMORY);
        if (inks) {
            try {
                out.bmp.resize(static_cast<size_t>(layout->width) * kInkComponents);
            } catch (const std::bad_alloc&) {
                Fail(&info, JERR_OUT_OF_MEMORY);
            }
        }
        jpeg_start_decompress(&info);
        ReadFullColourRows(&info, inks, *out.bitmap, out.bmp);
        out.bmp.clear();
        out.bmp.shrink_to_fit();
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    out.status = PictureStatus{};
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

JpegDecode Finished(JpegDecode decode)
{
    // Whatever a failed decode had made is dropped with it.
    if (!decode.status) {
        decode.bmp = ByteBuffer{};
        decode.bitmap.reset();
    }
    return decode;
}

PictureStatus OnlyTheBmp(JpegDecode decode, ByteBuffer& bmp)
{
    if (decode.status && decode.bitmap)
        return PictureStatus::Failed(PictureFailure::Unsupported, "a CMYK JPEG has no 256-colour form");
    bmp = std::move(decode.bmp);
    return decode.status;
}

}  // namespace

JpegDecode DecodeJpegFile(const std::string& jpegPath, JpegColours colours)
{
    JpegDecode decode;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(jpegPath.c_str(), "rb"), &std::fclose);
    if (!file) {
        decode.status = PictureStatus::Failed(PictureFailure::Unreadable);
        return decode;
    }
    Decode(&SetupFileSource, file.get(), colours, decode);
    // libjpeg takes a read error for the end of the file.
    if (std::ferror(file.get()))
        decode.status = PictureStatus::Failed(PictureFailure::Unreadable);
    return Finished(std::move(decode));
}

JpegDecode DecodeJpegBytes(std::span<const uint8_t> jpeg, JpegColours colours)
{
    JpegDecode decode;
    MemorySource source{jpeg.data(), jpeg.size()};
    Decode(&SetupMemorySource, &source, colours, decode);
    return Finished(std::move(decode));
}

PictureStatus DecodeJpegToBmp(const std::string& jpegPath, ByteBuffer& bmp)
{
    return OnlyTheBmp(DecodeJpegFile(jpegPath, JpegColours::Reduce256), bmp);
}

PictureStatus DecodeJpegBytesToBmp(std::span<const uint8_t> jpeg, ByteBuffer& bmp)
{
    return OnlyTheBmp(DecodeJpegBytes(jpeg, JpegColours::Reduce256), bmp);
}
