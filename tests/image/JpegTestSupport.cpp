#include "JpegTestSupport.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

std::vector<uint8_t> EncodeJpeg(const JpegParts& p)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(p.width);
    info.image_height = static_cast<JDIMENSION>(p.height);
    info.input_components = p.colour == JpegColour::Grey ? 1 : p.colour == JpegColour::Cmyk ? 4 : 3;
    info.in_color_space = p.colour == JpegColour::Grey ? JCS_GRAYSCALE
                          : p.colour == JpegColour::Cmyk ? JCS_CMYK
                                                         : JCS_RGB;
    jpeg_set_defaults(&info);
    info.write_JFIF_header = p.jfif ? TRUE : FALSE;
    info.density_unit = static_cast<UINT8>(p.densityUnit);
    info.X_density = static_cast<UINT16>(p.xDensity);
    info.Y_density = static_cast<UINT16>(p.yDensity);
    if (p.progressive)
        jpeg_simple_progression(&info);
    if (p.fullChroma)
        for (int c = 0; c < info.num_components; ++c)
            info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    if (!p.jfif) {
        static const JOCTET exif[] = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8, 0, 0};
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif, sizeof exif);
    }
    std::vector<JSAMPLE> row(static_cast<size_t>(p.width) * info.input_components);
    while (info.next_scanline < info.image_height) {
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<JSAMPLE>((i * 37 + info.next_scanline * 91) % 256);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

QuantisedDecode ReferenceJpegDecode(std::span<const uint8_t> jpeg)
{
    QuantisedDecode result;
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    info.quantize_colors = TRUE;
    info.two_pass_quantize = FALSE;
    info.desired_number_of_colors = 256;
    jpeg_start_decompress(&info);
    result.width = static_cast<int>(info.output_width);
    result.height = static_cast<int>(info.output_height);
    result.indices.resize(static_cast<size_t>(result.width) * result.height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {result.indices.data() + static_cast<size_t>(info.output_scanline) * result.width};
        jpeg_read_scanlines(&info, rows, 1);
    }
    result.colours = info.actual_number_of_colors;
    for (int c = 0; c < info.out_color_components; ++c)
        result.colormap[c].assign(info.colormap[c], info.colormap[c] + result.colours);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    result.ok = true;
    return result;
}
