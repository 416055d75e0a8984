// Turning the first image of a GifFile into the bytes of a 24-bit BMP, by way of streams in
// memory: the image's LZW data as sub-blocks, one colour index per pixel, and the
// blue-green-red triples of each row of indices, put straight into its line of the BMP.

#include <array>
#include <cstring>
#include <memory>

#include "image/BmpFormat.h"
#include "image/GifFile.h"
#include "image/LzwDecoder.h"
#include "image/PictureLimits.h"

namespace {

constexpr uint32_t kBitsPerPixel = 24;

struct InterlacePass {
    uint32_t firstLine;
    uint32_t step;
};
constexpr std::array<InterlacePass, 4> kInterlacePasses = {{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};

// Blue, green, red per index. Indices the table does not define are black.
std::array<std::array<uint8_t, 3>, 256> BgrLookup(const GifColorTable& table)
{
    std::array<std::array<uint8_t, 3>, 256> lookup{};
    for (int i = 0; i < table.entryCount && i < GifColorTable::kMaxEntries; ++i)
        lookup[i] = {table.entries[i][2], table.entries[i][1], table.entries[i][0]};
    return lookup;
}

// Display line of each row in the order the rows arrive.
class LineOrder {
public:
    LineOrder(bool interlaced, uint32_t height) : interlaced_(interlaced), height_(height)
    {
        if (interlaced_)
            SkipEmptyPasses();
    }

    bool Done() const { return line_ >= height_; }
    uint32_t Line() const { return line_; }

    void Advance()
    {
        if (!interlaced_) {
            ++line_;
            return;
        }
        line_ += kInterlacePasses[pass_].step;
        if (line_ >= height_) {
            ++pass_;
            SkipEmptyPasses();
        }
    }

private:
    // A pass whose first line is not above the height has no rows.
    void SkipEmptyPasses()
    {
        while (pass_ < kInterlacePasses.size() && kInterlacePasses[pass_].firstLine >= height_)
            ++pass_;
        line_ = pass_ < kInterlacePasses.size() ? kInterlacePasses[pass_].firstLine : height_;
    }

    bool interlaced_;
    uint32_t height_;
    size_t pass_ = 0;
    uint32_t line_ = 0;
};

}  // namespace

bool GifFile::WriteFirstImageAsBmp(ByteBuffer& bmp) const
{
    if (images.begin() == images.end())
        return false;
    const GifImageBlock& image = **images.begin();
    // The bitmap has the image's own size; its position on the logical screen (left and top
    // alike) plays no part.
    auto layout = CheckedPictureLayout(static_cast<uint64_t>(image.width),
                                       static_cast<uint64_t>(image.height), kBitsPerPixel);
    if (!layout)
        return false;
    const GifColorTable& table = image.localColorTable ? *image.localColorTable : globalColorTable;

    ByteBuffer lzwStream;
    lzwStream.push_back(image.lzwMinimumCodeSize);
    for (const GifSubBlock* block : image.subBlocks)
        block->Write(lzwStream);

    const size_t pixelCount = static_cast<size_t>(layout->width) * layout->height;
    ByteBuffer indexStream;
    indexStream.resize(pixelCount);
    auto decoder = std::make_unique<LzwDecoder>();
    LzwResult decoded = decoder->Decode(lzwStream, indexStream, layout->width);
    if (decoded.Failed())
        return false;
    indexStream.resize(decoded.outputCount);
    ByteBuffer().swap(lzwStream);

    const auto lookup = BgrLookup(table);
    const uint32_t rowSize = layout->width * 3;
    const uint32_t fileSize = bmp::kHeadersSize + static_cast<uint32_t>(layout->imageBytes);
    bmp.clear();
    bmp.reserve(fileSize);
    bmp::AppendFileHeader(bmp, fileSize, bmp::kHeadersSize);
    bmp::InfoHeader header;
    header.width = static_cast<int32_t>(layout->width);
    header.height = static_cast<int32_t>(layout->height);
    header.bitCount = kBitsPerPixel;
    header.imageSize = static_cast<uint32_t>(layout->imageBytes);
    bmp::AppendInfoHeader(bmp, header);
    bmp.resize(fileSize);
    uint8_t* pixels = bmp.data() + bmp::kHeadersSize;

    // Lines that receive no row stay black; so do the bytes after each row.
    if (indexStream.size() < pixelCount)
        std::memset(pixels, 0, layout->imageBytes);
    else if (layout->stride > rowSize)
        for (uint32_t row = 0; row < layout->height; ++row)
            std::memset(pixels + static_cast<size_t>(row) * layout->stride + rowSize, 0,
                        layout->stride - rowSize);

    // Each row of indices becomes its blue-green-red triples right in its line of the BMP: the
    // colour stream of the three-stream design, without holding it whole.
    LineOrder order(image.interlaced, layout->height);
    const uint8_t* index = indexStream.data();
    for (size_t offset = 0; offset < indexStream.size() && !order.Done(); offset += layout->width) {
        const size_t got = std::min<size_t>(layout->width, indexStream.size() - offset);
        uint8_t* out =
            pixels + static_cast<size_t>(layout->height - 1 - order.Line()) * layout->stride;
        for (size_t i = 0; i < got; ++i, out += 3)
            std::memcpy(out, lookup[index[offset + i]].data(), 3);
        order.Advance();
    }
    return true;
}
