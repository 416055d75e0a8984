// GIF bytes into Picture::Load's path: the GIF parser and the LZW decoder writing the bitmap.

#include <vector>

#include "fuzz_picture_check.h"
#include "image/GifFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Every input is taken as a GIF: the signature is put in front when it is missing.
    std::vector<uint8_t> bytes;
    if (size < 3 || data[0] != 'G' || data[1] != 'I' || data[2] != 'F')
        bytes = {'G', 'I', 'F'};
    bytes.insert(bytes.end(), data, data + size);
    GifFile probe;
    if (probe.ParseBytes(bytes, GifPixels::Skip) && probe.images.Count() > 0) {
        const GifImageBlock* first = probe.images.GoTo(1);
        if (!fuzz_picture::WithinFuzzBudget(uint64_t(first->width), uint64_t(first->height)))
            return 0;
    }
    fuzz_picture::LoadAndCheck(bytes);
    return 0;
}
