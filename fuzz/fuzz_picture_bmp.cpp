// BMP bytes into Picture::Load's path: the BMP reader with every header kind and compression.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_picture_check.h"
#include "image/BmpReader.h"

namespace {

// Reads four bytes, lowest first, so 0C 00 00 00 gives 12. A field that runs past the end reads as
// 0, which lets the size check below work on truncated input.
uint32_t U32At(const std::vector<uint8_t>& b, size_t o)
{
    return o + 4 <= b.size() ? uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 |
                                   uint32_t(b[o + 3]) << 24
                             : 0;
}

// The reader of files must answer as the reader of bytes does. The file lives in memory
// (memfd), so the fuzzer touches no disk.
void CheckFileReaderAgrees(const std::vector<uint8_t>& bytes)
{
    const int fd = memfd_create("fuzz_bmp", 0);
    if (fd < 0)
        return;
    // After a short write the file would differ from the bytes, so the comparison is skipped.
    if (write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())) {
        BmpReadResult fromMemory = ReadBmp(bytes);
        // Opening through /proc gives a new file offset at 0, wherever the write left fd; fd must
        // stay open until the reading is done.
        std::optional<BmpReadResult> fromFile = ReadBmpFile("/proc/self/fd/" + std::to_string(fd));
        fuzz_picture::Require(fromFile.has_value());
        fuzz_picture::Require(fromFile->status == fromMemory.status);
        fuzz_picture::Require(fromFile->bitmap.has_value() == fromMemory.bitmap.has_value());
        if (fromMemory.bitmap) {
            const Bitmap& a = *fromFile->bitmap;
            const Bitmap& b = *fromMemory.bitmap;
            // The sizes are compared first so that std::equal cannot run past the end of b.
            fuzz_picture::Require(a.SizeBytes() == b.SizeBytes() &&
                                  std::equal(a.Bits(), a.Bits() + a.SizeBytes(), b.Bits()));
            fuzz_picture::Require(a.ColorTable() == b.ColorTable() && a.Masks() == b.Masks());
        }
    }
    close(fd);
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
    // The 12-byte header holds 16-bit sizes side by side, so one read gets both: 0x00200040 means
    // width 64 and height 32.
    if (U32At(bytes, 14) == 12) {
        width = U32At(bytes, 18) & 0xFFFF;
        height = U32At(bytes, 18) >> 16;
    } else {
        // Widened before abs, because -2147483648 has no positive 32-bit counterpart; a negative
        // height marks rows stored top down.
        width = static_cast<uint64_t>(std::abs(static_cast<int64_t>(static_cast<int32_t>(U32At(bytes, 18)))));
        height =
            static_cast<uint64_t>(std::abs(static_cast<int64_t>(static_cast<int32_t>(U32At(bytes, 22)))));
    }
    if (!fuzz_picture::WithinFuzzBudget(width, height))
        return 0;
    fuzz_picture::LoadAndCheck(bytes);
    CheckFileReaderAgrees(bytes);
    return 0;
}
