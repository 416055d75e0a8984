#include "LibraryDecodes.h"

#include <cstdio>

#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>

#include "image/FileBytes.h"

std::vector<uint8_t> LibpngDecode(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    image.format = (image.format & PNG_FORMAT_FLAG_ALPHA) ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    return pixels;
}

std::vector<uint8_t> LibwebpDecode(const std::string& path)
{
    const auto bytes = ReadFileBytes(path);
    if (!bytes)
        return {};
    int width = 0;
    int height = 0;
    if (!WebPGetInfo(bytes->data(), bytes->size(), &width, &height))
        return {};
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
    if (WebPDecodeRGBInto(bytes->data(), bytes->size(), pixels.data(), pixels.size(), width * 3) == nullptr)
        return {};
    return pixels;
}

std::vector<uint8_t> LibjpegRgbDecode(const std::string& path)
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
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    std::vector<uint8_t> pixels(static_cast<size_t>(info.output_width) * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {pixels.data() +
                            static_cast<size_t>(info.output_scanline) * info.output_width * 3};
        jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return pixels;
}
