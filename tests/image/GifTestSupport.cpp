/*
 * Builds GIF streams byte by byte and runs giflib as an independent encoder and decoder to compare
 * against. Indices go through one of the LZW encoders, whose packed codes a caller puts in
 * GifParts; BuildGif then cuts them into sub-blocks and sets the headers, tables and raw extras
 * around them. Nothing checks that the parts agree with each other, so a caller can also assemble
 * inconsistent files. The giflib half works in memory: its callbacks find their buffer through the
 * UserData pointer handed over when the file is opened.
 */
#include "GifTestSupport.h"

#include <gif_lib.h>

#include <cstring>
#include <map>
#include <random>
#include <utility>

namespace {

// Packs codes of varying width into bytes, least significant bit first, as GIF expects. Fewer than
// 8 bits wait in the buffer between calls, so a 12-bit code fits easily.
class CodeWriter {
public:
    void Put(int code, int size)
    {
        // The new code goes above the bits still waiting: 3-bit codes 4 and then 1 give 4 | 1 << 3
        // = 0x0C, with 6 bits waiting.
        buffer_ |= static_cast<uint64_t>(code) << bits_;
        bits_ += size;
        while (bits_ >= 8) {
            bytes.push_back(static_cast<uint8_t>(buffer_));
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }
    void Flush()
    {
        // A last partial byte goes out with its unused high bits zero. Without this step up to 7
        // bits of the final code would be lost.
        if (bits_ > 0)
            bytes.push_back(static_cast<uint8_t>(buffer_));
        buffer_ = 0;
        bits_ = 0;
    }
    std::vector<uint8_t> bytes;

private:
    uint64_t buffer_ = 0;
    int bits_ = 0;
};

void PutU16(std::vector<uint8_t>& out, int value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutTable(std::vector<uint8_t>& out, const std::vector<Rgb3>& table)
{
    for (const Rgb3& c : table)
        out.insert(out.end(), c.begin(), c.end());
}

}  // namespace

LzwEncoded LzwEncode(std::span<const uint8_t> indices, const LzwOptions& options)
{
    const int s = options.minCodeSize;
    const int clear = 1 << s;
    const int end = clear + 1;
    CodeWriter out;
    LzwEncoded result;
    std::map<std::pair<int, int>, int> dictionary;
    // The number the next dictionary entry will get. For a minimum code size of 2, clear is 4, end
    // is 5 and the first entry is 6, written with 3-bit codes.
    int next = end + 1;
    int codeSize = s + 1;
    // Every code passes through here so that the width is settled just before writing. With 3-bit
    // codes, the width becomes 4 once entry 8 exists (next is 9), which is when the decoder has
    // defined entry 7. It stops at 12 bits, the most GIF allows.
    auto emit = [&](int code) {
        // The decoder learns each entry one code later than the encoder makes it.
        while (next - 1 >= (1 << codeSize) && codeSize < 12)
            ++codeSize;
        out.Put(code, codeSize);
        result.largestCode = std::max(result.largestCode, code);
    };
    if (options.leadingClear)
        emit(clear);
    if (!indices.empty()) {
        int prefix = indices[0];
        for (size_t i = 1; i < indices.size(); ++i) {
            int c = indices[i];
            // The longest known string is extended for as long as the dictionary knows it; only
            // when prefix plus c is new does prefix go out, and c starts the next string.
            auto found = dictionary.find({prefix, c});
            if (found != dictionary.end()) {
                prefix = found->second;
                continue;
            }
            emit(prefix);
            if (next < 4096) {
                dictionary[{prefix, c}] = next++;
            } else if (options.clearWhenFull) {
                // The clear code must be written before the reset, since the decoder still reads
                // it at the full 12-bit width. The index c is not lost: it becomes the prefix of
                // the fresh dictionary.
                emit(clear);
                dictionary.clear();
                next = end + 1;
                codeSize = s + 1;
            }
            prefix = c;
        }
        // The string still being matched when the input ends has not been written yet.
        emit(prefix);
    }
    if (options.endCode) {
        ++next;  // the decoder defines one more entry on the last data code
        emit(end);
    }
    out.Flush();
    result.bytes = std::move(out.bytes);
    return result;
}

std::vector<uint8_t> PackCodes(int bits, std::initializer_list<int> codes)
{
    CodeWriter out;
    for (int code : codes)
        out.Put(code, bits);
    out.Flush();
    return out.bytes;
}

std::vector<uint8_t> LzwEncodeLiterals(std::span<const uint8_t> indices, int minCodeSize, bool endCode)
{
    const int clear = 1 << minCodeSize;
    // Example for a minimum code size of 2: two literals per clear define only entry 6, so codes
    // stay 3 bits wide. The floor of 1 matters for size 1, where clear - 2 is 0: run would match
    // once at the start and then count past it, and no further clear would come.
    const int codeSize = minCodeSize + 1;
    // After a clear, k literals define k - 1 entries; the code size grows at k = 2^s - 1.
    const int perClear = std::max(1, clear - 2);
    CodeWriter out;
    int run = 0;
    out.Put(clear, codeSize);
    for (uint8_t index : indices) {
        if (run == perClear) {
            out.Put(clear, codeSize);
            run = 0;
        }
        // The mask keeps an oversized index from turning into the clear or end code: with clear at
        // 4, index 7 is written as 3.
        out.Put(index & (clear - 1), codeSize);
        ++run;
    }
    if (endCode)
        out.Put(clear + 1, codeSize);
    out.Flush();
    return out.bytes;
}

std::vector<uint8_t> SubBlocks(std::span<const uint8_t> data)
{
    std::vector<uint8_t> out;
    // 600 bytes become blocks of 255, 255 and 90, each after its length byte. Empty data gives
    // just the terminator.
    for (size_t i = 0; i < data.size(); i += 255) {
        size_t n = std::min<size_t>(255, data.size() - i);
        out.push_back(static_cast<uint8_t>(n));
        out.insert(out.end(), data.begin() + static_cast<ptrdiff_t>(i),
                   data.begin() + static_cast<ptrdiff_t>(i + n));
    }
    out.push_back(0);
    return out;
}

int TableBits(size_t n)
{
    // Rounds up to the next power of two and never goes below 1. PutTable adds no padding, so a
    // table of another size would claim more entries than it writes.
    int bits = 1;
    while ((size_t{1} << bits) < n)
        ++bits;
    return bits;
}

std::vector<uint8_t> BuildGif(const GifParts& p)
{
    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    PutU16(out, p.screenWidth > 0 ? p.screenWidth : p.width);
    PutU16(out, p.screenHeight > 0 ? p.screenHeight : p.height);
    // The top bit says whether a global table follows, and the low three bits hold the table bits
    // minus one: 256 colours give 0x87.
    if (p.globalTable.empty())
        out.push_back(static_cast<uint8_t>(p.noGlobalTableBits - 1));
    else
        out.push_back(static_cast<uint8_t>(0x80 | (TableBits(p.globalTable.size()) - 1)));
    out.push_back(0);  // background
    out.push_back(0);  // aspect
    PutTable(out, p.globalTable);
    out.insert(out.end(), p.beforeImage.begin(), p.beforeImage.end());
    out.push_back(0x2C);
    PutU16(out, p.left);
    PutU16(out, p.top);
    PutU16(out, p.width);
    PutU16(out, p.height);
    // Only the flag is set here; rows are not reordered, so p.lzw must already hold them in
    // interlaced order.
    uint8_t packed = p.interlaced ? 0x40 : 0;
    if (!p.localTable.empty())
        packed = static_cast<uint8_t>(packed | 0x80 | (TableBits(p.localTable.size()) - 1));
    out.push_back(packed);
    PutTable(out, p.localTable);
    out.push_back(static_cast<uint8_t>(p.minCodeSize));
    std::vector<uint8_t> blocks = SubBlocks(p.lzw);
    out.insert(out.end(), blocks.begin(), blocks.end());
    out.insert(out.end(), p.afterImage.begin(), p.afterImage.end());
    if (p.trailer)
        out.push_back(0x3B);
    return out;
}

namespace {

struct MemoryOut {
    std::vector<uint8_t> bytes;
};

int WriteToMemory(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<MemoryOut*>(gif->UserData);
    // Returning the full length tells giflib that the write succeeded.
    out->bytes.insert(out->bytes.end(), data, data + length);
    return length;
}

struct MemoryIn {
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* data, int length)
{
    auto* in = static_cast<MemoryIn*>(gif->UserData);
    // Near the end fewer bytes than asked for are returned, which is how giflib notices that the
    // data ran out.
    size_t n = std::min<size_t>(static_cast<size_t>(length), in->bytes.size() - in->position);
    std::memcpy(data, in->bytes.data() + in->position, n);
    in->position += n;
    return static_cast<int>(n);
}

}  // namespace

std::vector<uint8_t> GiflibEncode(int width, int height, std::span<const uint8_t> indices,
                                  const std::vector<Rgb3>& table, bool interlaced)
{
    MemoryOut out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, &WriteToMemory, &error);
    if (gif == nullptr)
        return {};
    std::vector<GifColorType> colors;
    for (const Rgb3& c : table)
        colors.push_back(GifColorType{c[0], c[1], c[2]});
    // giflib accepts only colour counts that are powers of two, from 2 to 256, so table must have
    // such a size.
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colors.size()), colors.data());
    EGifPutScreenDesc(gif, width, height, map->BitsPerPixel, 0, map);
    EGifPutImageDesc(gif, 0, 0, width, height, interlaced, nullptr);
    std::vector<GifPixelType> line(static_cast<size_t>(width));
    auto putRow = [&](int y) {
        std::memcpy(line.data(), indices.data() + static_cast<size_t>(y) * width, line.size());
        EGifPutLine(gif, line.data(), width);
    };
    if (interlaced) {
        // giflib expects the lines in file order. For a height of 10 the passes send rows 0, 8,
        // then 4, then 2, 6, then 1, 3, 5, 7, 9.
        const int starts[] = {0, 4, 2, 1};
        const int steps[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = starts[pass]; y < height; y += steps[pass])
                putRow(y);
    } else {
        for (int y = 0; y < height; ++y)
            putRow(y);
    }
    // Closing writes the trailer through WriteToMemory, so out.bytes is complete only after this
    // call. giflib keeps its own copy of the colour map, which leaves map for us to free.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out.bytes;
}

ReferenceImage GiflibDecode(std::span<const uint8_t> bytes)
{
    ReferenceImage result;
    MemoryIn in{bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&in, &ReadFromMemory, &error);
    if (gif == nullptr)
        return result;
    // ok stays false unless the whole file was read and holds at least one image; only the first
    // image is compared.
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
        const SavedImage& image = gif->SavedImages[0];
        const ColorMapObject* map =
            image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
        result.width = image.ImageDesc.Width;
        result.height = image.ImageDesc.Height;
        size_t n = static_cast<size_t>(result.width) * result.height;
        result.pixels.resize(n);
        for (size_t i = 0; i < n; ++i) {
            int index = image.RasterBits[i];
            // An index beyond the table, or a file without any table, leaves the pixel black, as
            // resize set it.
            if (map != nullptr && index < map->ColorCount) {
                const GifColorType& c = map->Colors[index];
                result.pixels[i] = {c.Red, c.Green, c.Blue};
            }
        }
        result.ok = true;
    }
    DGifCloseFile(gif, &error);
    return result;
}

std::vector<Rgb3> ColourTable(size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<Rgb3> table(n);
    // The standard fixes the output of mt19937, and a braced list is evaluated left to right, so
    // red, green and blue are drawn in the same order everywhere.
    for (Rgb3& c : table)
        c = {static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), static_cast<uint8_t>(random())};
    return table;
}
