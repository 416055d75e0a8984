/*
 * Turns a Bitmap into the bytes of a BMP file, in one buffer or through an open stream. Both ways
 * take the headers and the pixel byte count from one helper, then send whole rows from the highest
 * index down to zero, since a positive height in the header means bottom row first. Rows go out at
 * the bitmap's own stride, padding included.
 */
#include "image/BmpWriter.h"

#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "image/BmpFormat.h"
#include "platform/Bitmap.h"

namespace {

// writev refuses more pieces than the system's IOV_MAX, which is 1024 on Linux.
constexpr size_t kRowsPerCall = 1024;

// Everything before the pixels: file header, information header, masks and colour table.
// pixelBytes receives the size of the rows that follow.
ByteBuffer Headers(const Bitmap& bitmap, uint64_t& pixelBytes)
{
    const bool masks = bitmap.HasBitFields() && (bitmap.Depth() == 16 || bitmap.Depth() == 32);
    const size_t tableEntries = bitmap.IsIndexed() ? bitmap.ColorTable().size() : 0;
    // Three masks add 12 bytes and a 256-entry table adds 1024.
    const uint32_t pixelOffset =
        bmp::kHeadersSize + (masks ? 12u : 0u) + static_cast<uint32_t>(tableEntries * 4);
    pixelBytes = uint64_t{bitmap.Stride()} * static_cast<uint64_t>(bitmap.Height());

    ByteBuffer out;
    out.reserve(pixelOffset);
    bmp::AppendFileHeader(out, static_cast<uint32_t>(pixelOffset + pixelBytes), pixelOffset);
    bmp::InfoHeader header;
    header.width = bitmap.Width();
    header.height = bitmap.Height();
    header.bitCount = static_cast<uint16_t>(bitmap.Depth());
    header.compression = masks ? bmp::kBitFields : bmp::kRgb;
    header.imageSize = static_cast<uint32_t>(pixelBytes);
    header.colorsUsed = static_cast<uint32_t>(tableEntries);
    bmp::AppendInfoHeader(out, header);
    if (masks) {
        const BitFields m = bitmap.Masks();
        bmp::AppendU32(out, m.red);
        bmp::AppendU32(out, m.green);
        bmp::AppendU32(out, m.blue);
    }
    for (size_t i = 0; i < tableEntries; ++i) {
        const RgbQuad& e = bitmap.ColorTable()[i];
        out.insert(out.end(), {e.blue, e.green, e.red, 0});
    }
    return out;
}

}  // namespace

ByteBuffer WriteBmp(const Bitmap& bitmap)
{
    uint64_t pixelBytes = 0;
    ByteBuffer out = Headers(bitmap, pixelBytes);
    out.reserve(out.size() + pixelBytes);
    for (int32_t y = bitmap.Height() - 1; y >= 0; --y)
        out.insert(out.end(), bitmap.Row(y), bitmap.Row(y) + bitmap.Stride());
    return out;
}

bool WriteBmpFile(const Bitmap& bitmap, std::FILE* file)
{
    uint64_t pixelBytes = 0;
    const ByteBuffer headers = Headers(bitmap, pixelBytes);
    // The rows bypass stdio, so its buffer must be emptied first or the headers would land after
    // them.
    if (std::fwrite(headers.data(), 1, headers.size(), file) != headers.size() || std::fflush(file) != 0)
        return false;
    // Up to a thousand rows, bottom row first, per system call.
    const int fd = fileno(file);
    const size_t stride = bitmap.Stride();
    std::vector<iovec> pieces;
    int32_t y = bitmap.Height() - 1;
    size_t doneInRow = 0;
    while (y >= 0) {
        pieces.clear();
        for (int32_t row = y; row >= 0 && pieces.size() < kRowsPerCall; --row) {
            const size_t skip = row == y ? doneInRow : 0;
            pieces.push_back({const_cast<uint8_t*>(bitmap.Row(row)) + skip, stride - skip});
        }
        const ssize_t put = writev(fd, pieces.data(), static_cast<int>(pieces.size()));
        // An interrupted call wrote nothing; y and doneInRow are unchanged, so the same batch is
        // built again.
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        // A short write may stop inside a row. With stride 100, doneInRow 30 and put 250, reached
        // is 280: y drops by 2 and the next call starts 80 bytes into its row.
        const size_t reached = doneInRow + static_cast<size_t>(put);
        y -= static_cast<int32_t>(reached / stride);
        doneInRow = reached % stride;
    }
    return true;
}
