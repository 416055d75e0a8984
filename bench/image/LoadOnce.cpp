// One picture load per process, for whole-process figures (time and peak memory) of our load
// against the libraries' and against plain file reading:
//   load_once ours FILE        Picture::Load, as a map window loads it
//   load_once giflib FILE      giflib's DGifSlurp and expansion to blue-green-red rows
//   load_once read FILE        the file's bytes read into memory
//   load_once copy FILE OUT    the file read and written in plain C, one buffer

#include <gif_lib.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "image/FileBytes.h"
#include "image/Picture.h"

namespace {

int Ours(const char* path)
{
    Picture picture;
    return picture.Load(path, nullptr) ? 0 : 1;
}

int Giflib(const char* path)
{
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path, &error);
    if (gif == nullptr || DGifSlurp(gif) != GIF_OK)
        return 1;
    const SavedImage& image = gif->SavedImages[0];
    const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    const size_t n = static_cast<size_t>(image.ImageDesc.Width) * image.ImageDesc.Height;
    std::vector<uint8_t> bgr(n * 3);
    for (size_t i = 0; i < n; ++i) {
        const GifColorType& c = map->Colors[image.RasterBits[i]];
        bgr[i * 3] = c.Blue;
        bgr[i * 3 + 1] = c.Green;
        bgr[i * 3 + 2] = c.Red;
    }
    DGifCloseFile(gif, &error);
    return bgr[n / 2] == 1 ? 2 : 0;  // keeps the expansion from being left out
}

int Read(const char* path)
{
    auto bytes = ReadFileBytes(path);
    return bytes && !bytes->empty() ? 0 : 1;
}

int Copy(const char* from, const char* to)
{
    std::FILE* in = std::fopen(from, "rb");
    if (in == nullptr)
        return 1;
    std::fseek(in, 0, SEEK_END);
    const long size = std::ftell(in);
    std::rewind(in);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    std::FILE* out = std::fopen(to, "wb");
    if (out == nullptr)
        return 1;
    const bool written = std::fwrite(bytes.data(), 1, got, out) == got;
    return std::fclose(out) == 0 && written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 2 ? argv[1] : "";
    if (mode == "ours")
        return Ours(argv[2]);
    if (mode == "giflib")
        return Giflib(argv[2]);
    if (mode == "read")
        return Read(argv[2]);
    if (mode == "copy" && argc > 3)
        return Copy(argv[2], argv[3]);
    std::fprintf(stderr, "usage: load_once ours|giflib|read FILE, or copy FILE OUT\n");
    return 2;
}
