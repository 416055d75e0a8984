// BMP bytes into Picture::Load's path: the BMP reader with every header kind and compression.

#include <vector>

#include "fuzz_picture_check.h"

namespace {

uint32_t U32At(const std::vector<uint8_t>& b, size_t o)
{
    return o + 4 <= b.size() ? uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 |
                                   uint32_t(b[o + 3]) << 24
                             : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes;
    if (size < 2 || data[0] != 'B' || data[1] != 'M')
        bytes = {'B', 'M'};
    bytes.insert(bytes.end(), data, data + size);
    uint64_t width = 0;
    uint64_t height = 0;
    if (U32At(bytes, 14) == 12) {
        width = U32At(bytes, 18) & 0xFFFF;
        height = U32At(bytes, 18) >> 16;
    } else {
        width = static_cast<uint64_t>(std::abs(static_cast<int64_t>(static_cast<int32_t>(U32At(bytes, 18)))));
        height = static_cast<uint64_t>(std::abs(static_cast<int64_t>(static_cast<int32_t>(U32At(bytes, 22)))));
    }
    if (!fuzz_picture::WithinFuzzBudget(width, height))
        return 0;
    fuzz_picture::LoadAndCheck(bytes);
    return 0;
}
