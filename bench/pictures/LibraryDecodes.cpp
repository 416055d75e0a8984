/*
 * Wraps the plain decode calls of libpng, libwebp and libjpeg in functions of one signature, so a
 * caller can swap them freely. Each takes a path and returns tightly packed rows, with an empty
 * vector standing for a failure it detects.
 */
#include "LibraryDecodes.h"

#include <cstdio>

#include <png.h>
#include <webp/decode.h>

#include "JpegFiles.h"
#include "image/FileBytes.h"

std::vector<uint8_t> LibpngDecode(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    // The format must be settled before PNG_IMAGE_SIZE, which derives the buffer size from it.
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
    // Reads just the header, to size the buffer.
    if (!WebPGetInfo(bytes->data(), bytes->size(), &width, &height))
        return {};
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
    if (WebPDecodeRGBInto(bytes->data(), bytes->size(), pixels.data(), pixels.size(), width * 3) == nullptr)
        return {};
    return pixels;
}

std::vector<uint8_t> LibjpegRgbDecode(const std::string& path)
{
    return LibjpegDecode(path, JpegOutput::Rgb);
}
