// WebP bytes into Picture::Load's path: still pictures, alpha over white, animations' first frame.

#include <webp/decode.h>

#include "fuzz_picture_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    if (DetectImageKindOfBytes(bytes) != ImageFileKind::Webp)
        return 0;
    // An animation's canvas may be larger than its frames; the still header tells the rest.
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(data, size, &features) == VP8_STATUS_OK &&
        !fuzz_picture::WithinFuzzBudget(static_cast<uint64_t>(features.width),
                                        static_cast<uint64_t>(features.height)))
        return 0;
    fuzz_picture::LoadAndCheck(bytes);
    return 0;
}
