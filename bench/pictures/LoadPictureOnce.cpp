// One picture load per process, for whole-process time and peak memory of our load against the
// library's own decode (pictures from bench_picture_kinds --write-pictures DIR):
//   load_picture_once ours FILE       Picture::Load with JPEGs in full colour
//   load_picture_once library FILE    libpng, libwebp or libjpeg by the file's kind

#include <cstring>
#include <string>

#include "LibraryDecodes.h"
#include "image/Picture.h"

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string path = argv[2];
    if (std::strcmp(argv[1], "ours") == 0) {
        PictureOptions options;
        options.jpegColours = JpegColours::Full;
        Picture picture;
        return picture.Load(path, nullptr, options) ? 0 : 1;
    }
    switch (DetectImageFileKind(path)) {
    case ImageFileKind::Png: return LibpngDecode(path).empty() ? 1 : 0;
    case ImageFileKind::Webp: return LibwebpDecode(path).empty() ? 1 : 0;
    case ImageFileKind::Jpeg: return LibjpegRgbDecode(path).empty() ? 1 : 0;
    default: return 2;
    }
}
