/*
 * Compresses generated samples into a JPEG in memory and decodes JPEGs back to bytes, both through
 * libjpeg. The two reference decoders share one template that fixes the order of the libjpeg calls
 * and leaves three steps to callbacks: settings, output buffer and results to save. The many-scan
 * builder edits the encoder's output as plain bytes, finding the first scan by its markers.
 */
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
    // With a null buffer and zero size jpeg_mem_dest allocates and grows the memory itself; it
    // belongs to this function, which must free it.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(p.width);
    info.image_height = static_cast<JDIMENSION>(p.height);
    const bool inks = p.colour == JpegColour::Cmyk || p.colour == JpegColour::Ycck;
    info.input_components = p.colour == JpegColour::Grey ? 1 : inks ? 4 : 3;
    info.in_color_space = p.colour == JpegColour::Grey ? JCS_GRAYSCALE : inks ? JCS_CMYK : JCS_RGB;
    // Reads in_color_space, so that is set first, and resets the other parameters, so every
    // override has to come after it.
    jpeg_set_defaults(&info);
    if (p.colour == JpegColour::Ycck)
        jpeg_set_colorspace(&info, JCS_YCCK);
    // Choosing an ink colour space turns the Adobe marker on, so the test's choice is applied
    // afterwards.
    if (inks)
        info.write_Adobe_marker = p.adobeMarker ? TRUE : FALSE;
    info.write_JFIF_header = p.jfif ? TRUE : FALSE;
    info.density_unit = static_cast<UINT8>(p.densityUnit);
    info.X_density = static_cast<UINT16>(p.xDensity);
    info.Y_density = static_cast<UINT16>(p.yDensity);
    if (p.progressive)
        jpeg_simple_progression(&info);
    // Colour pictures otherwise get 2x2 luma sampling, which halves the chroma resolution.
    if (p.fullChroma)
        for (int c = 0; c < info.num_components; ++c)
            info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    // Extra markers are accepted only between jpeg_start_compress and the first scanline.
    if (!p.jfif) {
        static const JOCTET exif[] = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8, 0, 0};
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif, sizeof exif);
    }
    std::vector<JSAMPLE> row(static_cast<size_t>(p.width) * info.input_components);
    while (info.next_scanline < info.image_height) {
        // Samples are interleaved, so a flat of three values repeats per RGB pixel: i = 4 takes
        // flat[1]. The pattern at i = 3 on row 2 is (111 + 182) % 256 = 37.
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = p.flat.empty() ? static_cast<JSAMPLE>((i * 37 + info.next_scanline * 91) % 256)
                                    : p.flat[i % p.flat.size()];
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // buffer and size are final only after jpeg_finish_compress, and destroying the compressor
    // does not free the buffer.
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

namespace {

// libjpeg's decode of jpeg, set up by choose after the header is read, rows top-down into the
// buffer made by start; finish sees the state before it is destroyed.
template <typename Choose, typename Start, typename Finish>
void ReferenceDecode(std::span<const uint8_t> jpeg, Choose choose, Start start, Finish finish)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    // Reading the header fills in default output settings and starting the decode fixes them, so
    // changes belong exactly here.
    choose(info);
    jpeg_start_decompress(&info);
    const size_t rowBytes = static_cast<size_t>(info.output_width) * info.output_components;
    uint8_t* rows = start(info, rowBytes * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row[1] = {rows + static_cast<size_t>(info.output_scanline) * rowBytes};
        jpeg_read_scanlines(&info, row, 1);
    }
    // Must precede jpeg_finish_decompress, which already releases the colormap.
    finish(info);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

}  // namespace

QuantisedDecode ReferenceJpegDecode(std::span<const uint8_t> jpeg)
{
    QuantisedDecode result;
    ReferenceDecode(
        jpeg,
        [](jpeg_decompress_struct& info) {
            info.quantize_colors = TRUE;
            info.two_pass_quantize = FALSE;
            info.desired_number_of_colors = 256;
        },
        [&](jpeg_decompress_struct& info, size_t bytes) {
            result.width = static_cast<int>(info.output_width);
            result.height = static_cast<int>(info.output_height);
            result.indices.resize(bytes);
            return result.indices.data();
        },
        [&](jpeg_decompress_struct& info) {
            // Can be below 256: three components get 6 * 7 * 6 = 252 evenly spaced colours.
            result.colours = info.actual_number_of_colors;
            for (int c = 0; c < info.out_color_components; ++c)
                result.colormap[c].assign(info.colormap[c], info.colormap[c] + result.colours);
        });
    result.ok = true;
    return result;
}

std::vector<uint8_t> ReferenceJpegRgb(std::span<const uint8_t> jpeg)
{
    std::vector<uint8_t> rgb;
    ReferenceDecode(
        jpeg, [](jpeg_decompress_struct& info) { info.out_color_space = JCS_RGB; },
        [&](jpeg_decompress_struct&, size_t bytes) {
            rgb.resize(bytes);
            return rgb.data();
        },
        [](jpeg_decompress_struct&) {});
    return rgb;
}

std::vector<uint8_t> JpegWithScans(int scans)
{
    JpegParts parts{16, 16};
    parts.progressive = true;
    std::vector<uint8_t> jpeg = EncodeJpeg(parts);
    // The first scan runs from its SOS marker to the next marker that is not a stuffed 0xFF
    // or a restart marker.
    size_t start = 0;
    for (size_t i = 2; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) {
            start = i;
            break;
        }
    // Steps over the marker itself, since FF DA would end the search at once.
    size_t end = start + 2;
    while (end + 1 < jpeg.size() &&
           !(jpeg[end] == 0xFF && jpeg[end + 1] != 0 && (jpeg[end + 1] < 0xD0 || jpeg[end + 1] > 0xD7)))
        ++end;
    const std::vector<uint8_t> scan(jpeg.begin() + static_cast<ptrdiff_t>(start),
                                    jpeg.begin() + static_cast<ptrdiff_t>(end));
    // Entropy-coded data stuff every 0xFF, so FF DA is always a scan's marker.
    int own = 0;
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        own += jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA;
    // The copies go directly behind the first scan, before any Huffman tables meant for later
    // scans. With 10 scans present and 501 wanted, 491 are added; asking for no more than are
    // present adds none.
    std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + static_cast<ptrdiff_t>(end));
    for (int n = own; n < scans; ++n)
        out.insert(out.end(), scan.begin(), scan.end());
    out.insert(out.end(), jpeg.begin() + static_cast<ptrdiff_t>(end), jpeg.end());
    return out;
}
