#include "image/BmpReader.h"

#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "image/BmpFormat.h"
#include "image/ByteReader.h"
#include "image/FileBytes.h"

namespace {

struct Header {
    uint32_t fileSize = 0;
    uint32_t pixelOffset = 0;
    uint32_t headerSize = 0;
    int64_t width = 0;
    int64_t height = 0;  // negative: rows stored top-down
    uint16_t bitCount = 0;
    uint32_t compression = bmp::kRgb;
    uint32_t colorsUsed = 0;
    BitFields masks;
    bool core = false;
};

BmpReadResult Refuse(BmpReadStatus status)
{
    return BmpReadResult{std::nullopt, status};
}

bool IsKnownHeaderSize(uint32_t size)
{
    return size == bmp::kCoreHeaderSize || size == bmp::kInfoHeaderSize || size == bmp::kV4HeaderSize ||
           size == bmp::kV5HeaderSize;
}

// Which compressions go with which depth, as the platform loader takes them.
bool IsSupportedFormat(uint16_t bitCount, uint32_t compression)
{
    switch (compression) {
    case bmp::kRgb:
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
               bitCount == 32;
    case bmp::kBitFields: return bitCount == 16 || bitCount == 32;
    case bmp::kRle8: return bitCount == 8;
    case bmp::kRle4: return bitCount == 4;
    default: return false;
    }
}

// Run-length pixels, bottom-up, as pairs (count, value) and escapes (0, code). Pixels the data
// never reach stay 0; runs and deltas that leave the bitmap are cut at its edge.
bool DecodeRle(ByteReader& reader, Bitmap& bitmap, int bitsPerPixel)
{
    const int32_t width = bitmap.Width();
    const int32_t height = bitmap.Height();
    int64_t x = 0;
    int64_t line = 0;  // from the bottom
    auto put = [&](uint32_t value) {
        if (x < width && line < height)
            bitmap.SetPixelAt(static_cast<int32_t>(x), static_cast<int32_t>(height - 1 - line), value);
        ++x;
    };
    while (line < height) {
        uint8_t count = 0;
        uint8_t value = 0;
        if (!reader.ReadByte(count) || !reader.ReadByte(value))
            return false;
        if (count > 0) {
            for (int i = 0; i < count && x < width; ++i)
                put(bitsPerPixel == 8 ? value : (i % 2 == 0 ? value >> 4 : value & 0x0F));
            continue;
        }
        switch (value) {
        case 0:  // end of line
            x = 0;
            ++line;
            break;
        case 1:  // end of bitmap
            return true;
        case 2: {  // delta
            uint8_t dx = 0;
            uint8_t dy = 0;
            if (!reader.ReadByte(dx) || !reader.ReadByte(dy))
                return false;
            x += dx;
            line += dy;
            break;
        }
        default: {  // absolute run of `value` pixels, padded to a 16-bit boundary
            size_t bytes = bitsPerPixel == 8 ? value : (value + 1u) / 2;
            size_t padded = (bytes + 1) & ~size_t{1};
            if (reader.Remaining() < padded)
                return false;
            std::vector<uint8_t> run(padded);
            reader.ReadBytes(run.data(), padded);
            for (int i = 0; i < value && x < width; ++i) {
                uint8_t byte = run[bitsPerPixel == 8 ? i : i / 2];
                put(bitsPerPixel == 8 ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0x0F));
            }
            break;
        }
        }
    }
    return true;
}

// What the headers and the colour table say, checked, before any pixel is read.
struct Layout {
    Header h;
    int64_t height = 0;
    bool topDown = false;
    std::vector<RgbQuad> table;
    size_t pixelStart = 0;
};

// head holds the file's first bytes (at least kMaxHeadBytes of them, or the whole file);
// fileSize is the size of the whole file.
BmpReadStatus ReadLayout(std::span<const uint8_t> head, uint64_t fileSize, Layout& layout)
{
    ByteReader reader(head);
    Header& h = layout.h;
    uint8_t type[2] = {0, 0};
    reader.ReadBytes(type, 2);
    uint32_t reserved = 0;
    if (!reader.ReadU32(h.fileSize) || !reader.ReadU32(reserved) || !reader.ReadU32(h.pixelOffset) ||
        !reader.ReadU32(h.headerSize))
        return BmpReadStatus::HeaderTruncated;
    if (!IsKnownHeaderSize(h.headerSize))
        return BmpReadStatus::Unsupported;
    const size_t headerStart = bmp::kFileHeaderSize;
    if (reader.Remaining() < h.headerSize - 4)
        return BmpReadStatus::HeaderTruncated;

    uint16_t planes = 0;
    if (h.headerSize == bmp::kCoreHeaderSize) {
        uint16_t w = 0;
        uint16_t hh = 0;
        reader.ReadU16(w);
        reader.ReadU16(hh);
        h.width = w;
        h.height = hh;
        reader.ReadU16(planes);
        reader.ReadU16(h.bitCount);
        h.core = true;
    } else {
        int32_t w = 0;
        int32_t hh = 0;
        uint32_t ignored = 0;
        reader.ReadS32(w);
        reader.ReadS32(hh);
        h.width = w;
        h.height = hh;
        reader.ReadU16(planes);
        reader.ReadU16(h.bitCount);
        reader.ReadU32(h.compression);
        reader.ReadU32(ignored);  // image size
        reader.ReadU32(ignored);  // resolution
        reader.ReadU32(ignored);
        reader.ReadU32(h.colorsUsed);
        reader.ReadU32(ignored);  // important colours
        if (h.headerSize >= bmp::kV4HeaderSize) {
            reader.ReadU32(h.masks.red);
            reader.ReadU32(h.masks.green);
            reader.ReadU32(h.masks.blue);
        }
    }
    reader = ByteReader(head);
    reader.Skip(headerStart + h.headerSize);
    if (h.core && h.bitCount > 8 && h.bitCount != 24)
        return BmpReadStatus::Unsupported;
    if (!IsSupportedFormat(h.bitCount, h.compression))
        return BmpReadStatus::Unsupported;

    // The 40-byte header keeps its three masks right after it.
    if (h.compression == bmp::kBitFields && h.headerSize == bmp::kInfoHeaderSize) {
        if (!reader.ReadU32(h.masks.red) || !reader.ReadU32(h.masks.green) || !reader.ReadU32(h.masks.blue))
            return BmpReadStatus::HeaderTruncated;
    }

    layout.topDown = h.height < 0;
    layout.height = layout.topDown ? -h.height : h.height;
    if (layout.topDown && (h.compression == bmp::kRle8 || h.compression == bmp::kRle4))
        return BmpReadStatus::Unsupported;  // run-length pixels are always bottom-up
    if (h.width <= 0 || layout.height <= 0)
        return BmpReadStatus::Corrupt;
    if (!Bitmap::IsAcceptableSize(static_cast<int32_t>(std::min<int64_t>(h.width, INT32_MAX)),
                                  static_cast<int32_t>(std::min<int64_t>(layout.height, INT32_MAX)),
                                  h.bitCount))
        return BmpReadStatus::TooLarge;

    if (h.bitCount <= 8) {
        const uint32_t full = 1u << h.bitCount;
        uint32_t count = h.colorsUsed == 0 ? full : std::min(h.colorsUsed, full);
        const size_t entrySize = h.core ? 3 : 4;
        if (reader.Remaining() < count * entrySize)
            return BmpReadStatus::HeaderTruncated;
        layout.table.resize(count);
        for (RgbQuad& entry : layout.table) {
            uint8_t raw[4] = {0, 0, 0, 0};
            reader.ReadBytes(raw, entrySize);
            entry = RgbQuad{raw[0], raw[1], raw[2], 0};
        }
    }

    // Pixels start where the file header says; writers that leave the offset 0 put them right
    // after the colour table.
    layout.pixelStart = reader.Position();
    if (h.pixelOffset != 0) {
        if (h.pixelOffset > fileSize)
            return BmpReadStatus::Corrupt;
        layout.pixelStart = h.pixelOffset;
    }
    return BmpReadStatus::Ok;
}

bool IsRunLength(const Layout& layout)
{
    return layout.h.compression == bmp::kRle8 || layout.h.compression == bmp::kRle4;
}

// Uncompressed rows are read whole, padding included, into a bitmap that is not cleared
// first; run-length pixels need the zeros of the pixels they skip.
std::optional<Bitmap> MakeBitmap(Layout& layout)
{
    const auto create = IsRunLength(layout) ? &Bitmap::Create : &Bitmap::CreateUncleared;
    std::optional<Bitmap> bitmap =
        create(static_cast<int32_t>(layout.h.width), static_cast<int32_t>(layout.height), layout.h.bitCount);
    if (!bitmap)
        return std::nullopt;
    if (!layout.table.empty())
        bitmap->SetColorTable(std::move(layout.table));
    if (layout.h.compression == bmp::kBitFields)
        bitmap->SetBitFields(layout.h.masks);
    return bitmap;
}

int32_t LineOf(const Layout& layout, int64_t fileRow)
{
    return static_cast<int32_t>(layout.topDown ? fileRow : layout.height - 1 - fileRow);
}

// Zeros from byte `done` of file row fileRow to the end of the pixels: what the data do not reach.
void ClearFrom(const Layout& layout, Bitmap& bitmap, int64_t fileRow, size_t done)
{
    std::memset(bitmap.Row(LineOf(layout, fileRow)) + done, 0, bitmap.Stride() - done);
    while (++fileRow < layout.height)
        std::memset(bitmap.Row(LineOf(layout, fileRow)), 0, bitmap.Stride());
}

// Uncompressed rows in file order, each read whole by readRow(destination, stride), which
// answers how many bytes it got.
template <typename ReadRow>
BmpReadStatus ReadRows(const Layout& layout, Bitmap& bitmap, ReadRow readRow)
{
    const size_t stride = bitmap.Stride();
    for (int64_t fileRow = 0; fileRow < layout.height; ++fileRow) {
        const size_t got = readRow(bitmap.Row(LineOf(layout, fileRow)), stride);
        if (got < stride) {
            ClearFrom(layout, bitmap, fileRow, got);
            return BmpReadStatus::PixelsTruncated;
        }
    }
    return BmpReadStatus::Ok;
}

// The same straight from an open file at offset: each system call reads up to kRowsPerCall
// rows into their lines. None on a read error.
constexpr size_t kRowsPerCall = 1024;

std::optional<BmpReadStatus> ReadRowsFromFile(int fd, uint64_t offset, const Layout& layout, Bitmap& bitmap)
{
    const size_t stride = bitmap.Stride();
    std::vector<iovec> pieces;
    pieces.reserve(kRowsPerCall);
    int64_t fileRow = 0;
    size_t doneInRow = 0;
    while (fileRow < layout.height) {
        pieces.clear();
        for (int64_t r = fileRow; r < layout.height && pieces.size() < kRowsPerCall; ++r) {
            const size_t skip = r == fileRow ? doneInRow : 0;
            pieces.push_back({bitmap.Row(LineOf(layout, r)) + skip, stride - skip});
        }
        const ssize_t got =
            preadv(fd, pieces.data(), static_cast<int>(pieces.size()), static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0) {
            ClearFrom(layout, bitmap, fileRow, doneInRow);
            return BmpReadStatus::PixelsTruncated;
        }
        offset += static_cast<uint64_t>(got);
        const size_t reached = doneInRow + static_cast<size_t>(got);
        fileRow += static_cast<int64_t>(reached / stride);
        doneInRow = reached % stride;
    }
    return BmpReadStatus::Ok;
}

BmpReadResult ReadPixelsFromMemory(std::span<const uint8_t> bytes, Layout& layout)
{
    std::optional<Bitmap> bitmap = MakeBitmap(layout);
    if (!bitmap)
        return Refuse(BmpReadStatus::TooLarge);
    ByteReader reader(bytes);
    reader.Skip(layout.pixelStart);
    BmpReadStatus status = BmpReadStatus::Ok;
    if (IsRunLength(layout)) {
        if (!DecodeRle(reader, *bitmap, layout.h.bitCount))
            status = BmpReadStatus::PixelsTruncated;
    } else {
        status = ReadRows(layout, *bitmap,
                          [&](uint8_t* row, size_t stride) { return reader.ReadBytes(row, stride); });
    }
    return BmpReadResult{std::move(bitmap), status};
}

// Headers, a colour table and the masks take at most 14 + 124 + 12 + 1024 bytes.
constexpr size_t kMaxHeadBytes = 4096;

}  // namespace

BmpReadResult ReadBmp(std::span<const uint8_t> bytes)
{
    Layout layout;
    BmpReadStatus status = ReadLayout(bytes, bytes.size(), layout);
    if (status != BmpReadStatus::Ok)
        return Refuse(status);
    return ReadPixelsFromMemory(bytes, layout);
}

std::optional<BmpReadResult> ReadBmpFile(const std::string& path)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    // Unbuffered: the headers take one read, the rest goes around the stream's buffer.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    struct stat info {};
    if (fstat(fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode)) {
        // Not a plain file (a pipe, say): its size is unknown until it has been read.
        file.reset();
        auto bytes = ReadFileBytes(path);
        return bytes ? std::optional<BmpReadResult>(ReadBmp(*bytes)) : std::nullopt;
    }
    const auto fileSize = static_cast<uint64_t>(info.st_size);
    std::vector<uint8_t> head(static_cast<size_t>(std::min<uint64_t>(fileSize, kMaxHeadBytes)));
    head.resize(std::fread(head.data(), 1, head.size(), file.get()));
    if (std::ferror(file.get()))
        return std::nullopt;
    Layout layout;
    BmpReadStatus status = ReadLayout(head, fileSize, layout);
    if (status != BmpReadStatus::Ok)
        return Refuse(status);
    if (IsRunLength(layout)) {
        // Runs are decoded from memory; their data are small next to the bitmap they make.
        if (!AppendRestOfFile(file.get(), head))
            return std::nullopt;
        return ReadPixelsFromMemory(head, layout);
    }
    // Uncompressed rows go straight from the file into the bitmap, with no copy of the whole
    // file in between and a thousand rows per read.
    std::optional<Bitmap> bitmap = MakeBitmap(layout);
    if (!bitmap)
        return Refuse(BmpReadStatus::TooLarge);
    std::optional<BmpReadStatus> rows =
        ReadRowsFromFile(fileno(file.get()), layout.pixelStart, layout, *bitmap);
    if (!rows)
        return std::nullopt;
    return BmpReadResult{std::move(bitmap), *rows};
}
