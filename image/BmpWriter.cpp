#include "image/BmpWriter.h"

#include "image/BmpFormat.h"
#include "platform/Bitmap.h"

namespace {

// Everything before the pixels: file header, information header, masks and colour table.
// pixelBytes receives the size of the rows that follow.
ByteBuffer Headers(const Bitmap& bitmap, uint64_t& pixelBytes)
{
    const bool masks = bitmap.HasBitFields() && (bitmap.Depth() == 16 || bitmap.Depth() == 32);
    const size_t tableEntries = bitmap.IsIndexed() ? bitmap.ColorTable().size() : 0;
    const uint32_t pixelOffset = bmp::kHeadersSize + (masks ? 12u : 0u) +
                                 static_cast<uint32_t>(tableEntries * 4);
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
    if (std::fwrite(headers.data(), 1, headers.size(), file) != headers.size())
        return false;
    for (int32_t y = bitmap.Height() - 1; y >= 0; --y)
        if (std::fwrite(bitmap.Row(y), 1, bitmap.Stride(), file) != bitmap.Stride())
            return false;
    return true;
}
