// PNG bytes into Picture::Load's path: libpng's transforms, alpha over white, the limits.

#include "fuzz_picture_check.h"

namespace {

uint64_t Big32(const uint8_t* p)
{
    return uint64_t{p[0]} << 24 | uint64_t{p[1]} << 16 | uint64_t{p[2]} << 8 | p[3];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    if (DetectImageKindOfBytes(bytes) != ImageFileKind::Png)
        return 0;
    // The IHDR's width and height follow the signature and the chunk's length and type.
    constexpr size_t kWidthAt = 16;
    if (size >= kWidthAt + 8 &&
        !fuzz_picture::WithinFuzzBudget(Big32(data + kWidthAt), Big32(data + kWidthAt + 4)))
        return 0;
    fuzz_picture::LoadAndCheck(bytes);
    return 0;
}
