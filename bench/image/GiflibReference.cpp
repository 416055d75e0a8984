/*
 * Decodes a GIF's first image with giflib into tightly packed rows, ignoring later images; a file
 * that cannot be opened or decoded gives an empty vector.
 */
#include "GiflibReference.h"

#include <gif_lib.h>

std::vector<uint8_t> GiflibLoadBgr(const std::string& path)
{
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr)
        return {};
    std::vector<uint8_t> bgr;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
        const SavedImage& image = gif->SavedImages[0];
        // An image's own colour map takes precedence over the one shared by the whole file.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const size_t n = static_cast<size_t>(image.ImageDesc.Width) * image.ImageDesc.Height;
        bgr.resize(n * 3);
        for (size_t i = 0; i < n; ++i) {
            const GifColorType& c = map->Colors[image.RasterBits[i]];
            bgr[i * 3] = c.Blue;
            bgr[i * 3 + 1] = c.Green;
            bgr[i * 3 + 2] = c.Red;
        }
    }
    DGifCloseFile(gif, &error);
    return bgr;
}
