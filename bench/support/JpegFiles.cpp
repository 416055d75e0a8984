/*
 * Drives libjpeg's compressor and decompressor one scanline at a time over stdio files. Both
 * functions follow the library's fixed order: error handler, create, attach the file, set
 * parameters, start, rows, finish, destroy. The file is closed last because the library reads or
 * writes through it until then.
 */
#include "JpegFiles.h"

#include <cstdio>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

bool WriteJpegFile(const std::string& path, int width, int height, int quality,
                   const std::function<void(int y, uint8_t* rgb)>& row)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Derives its defaults from in_color_space, so that must be set already; the quality comes
    // after, or the defaults would replace it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> bytes(size_t(width) * 3);
    while (info.next_scanline < info.image_height) {
        row(int(info.next_scanline), bytes.data());
        JSAMPROW rows[1] = {bytes.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffered bytes may reach the disk only here, so a late write failure still yields false.
    return std::fclose(file) == 0;
}

std::vector<uint8_t> LibjpegDecode(const std::string& path, JpegOutput output)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return {};
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // Output choices belong between reading the header, which sets defaults, and starting, which
    // fixes them.
    if (output == JpegOutput::Rgb) {
        info.out_color_space = JCS_RGB;
    } else {
        info.quantize_colors = TRUE;
        info.two_pass_quantize = FALSE;
        info.desired_number_of_colors = 256;
    }
    jpeg_start_decompress(&info);
    // Known only after the start: 4000 pixels take 12000 bytes as Rgb, but 4000 as palette
    // indices.
    const size_t rowBytes = size_t(info.output_width) * size_t(info.output_components);
    std::vector<uint8_t> pixels(rowBytes * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {pixels.data() + size_t(info.output_scanline) * rowBytes};
        jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return pixels;
}
