// One picture load per process, for whole-process figures (time and peak memory) of our load
// against the libraries' and against plain file reading:
//   load_once ours FILE        Picture::Load, as a map window loads it
//   load_once giflib FILE      giflib's DGifSlurp and expansion to blue-green-red rows
//   load_once read FILE        the file's bytes read into memory
//   load_once copy FILE OUT    the file read and written in plain C, one buffer

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "GiflibReference.h"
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
    const std::vector<uint8_t> bgr = GiflibLoadBgr(path);
    return bgr.empty() ? 1 : 0;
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
