// PNG bytes into Picture::Load's path: libpng's transforms, alpha over white, the limits.

#include <vector>

#include <zlib.h>

#include "fuzz_picture_check.h"

namespace {

uint64_t Big32(const uint8_t* p)
{
    return uint64_t{p[0]} << 24 | uint64_t{p[1]} << 16 | uint64_t{p[2]} << 8 | p[3];
}

// Every chunk whose bytes are all there gets its CRC made right: a mutation would otherwise
// stop at libpng's CRC check nearly every time and never reach the decoding behind it.
std::vector<uint8_t> WithCrcsMended(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> png(data, data + size);
    size_t at = 8;
    while (at + 12 <= png.size()) {
        const uint64_t length = Big32(&png[at]);
        if (length > png.size() - at - 12)
            break;
        const uLong crc = crc32(0, &png[at + 4], static_cast<uInt>(length + 4));
        for (int i = 0; i < 4; ++i)
            png[at + 8 + length + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
    return png;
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
    // The file as it is (CRC errors included), then with its CRCs right.
    fuzz_picture::LoadAndCheck(bytes);
    fuzz_picture::LoadAndCheck(WithCrcsMended(data, size));
    return 0;
}
