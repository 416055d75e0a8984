#pragma once
// Building GIF bytes for tests: an LZW encoder of our own (so that odd streams can be made on
// purpose), GIF assembly from parts, and giflib as the independent reference decoder.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

using Rgb3 = std::array<uint8_t, 3>;

struct LzwOptions {
    int minCodeSize = 8;
    bool clearWhenFull = true;  // false: keep coding at 12 bits with a full table
    bool endCode = true;
    bool leadingClear = true;  // false: the data start with a literal, as some writers do
};

struct LzwEncoded {
    std::vector<uint8_t> bytes;  // packed codes, not yet cut into sub-blocks
    int largestCode = 0;
};

// Real LZW, as an encoder that a GIF writer would use.
LzwEncoded LzwEncode(std::span<const uint8_t> indices, const LzwOptions& options);
// Codes of one fixed size, packed least significant bit first, without sub-blocks.
std::vector<uint8_t> PackCodes(int bits, std::initializer_list<int> codes);
// Every index as its own literal code, with a clear code often enough that the code size
// never grows: any index value, any minimum code size.
std::vector<uint8_t> LzwEncodeLiterals(std::span<const uint8_t> indices, int minCodeSize,
                                       bool endCode = true);

struct GifParts {
    int screenWidth = 0;  // 0: the image's size
    int screenHeight = 0;
    std::vector<Rgb3> globalTable;  // empty: no global table
    int noGlobalTableBits = 1;      // table bits claimed when there is none
    std::vector<Rgb3> localTable;
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
    bool interlaced = false;
    int minCodeSize = 2;
    std::vector<uint8_t> lzw;          // packed codes
    std::vector<uint8_t> beforeImage;  // raw bytes between the tables and the image
    std::vector<uint8_t> afterImage;   // raw bytes after the image, before the trailer
    bool trailer = true;
};

// n colours drawn from a generator seeded with seed: the same table for the same seed, so
// pictures built from it (and the bitmaps recorded for them) stay the same.
std::vector<Rgb3> ColourTable(size_t n, unsigned seed);

std::vector<uint8_t> BuildGif(const GifParts& parts);
// Cuts data into sub-blocks of at most 255 bytes, with the terminating zero block.
std::vector<uint8_t> SubBlocks(std::span<const uint8_t> data);
// Table bits for a table of n entries (n a power of two from 2 to 256).
int TableBits(size_t n);

// giflib's encoder: a one-image GIF of width x height indices over table.
std::vector<uint8_t> GiflibEncode(int width, int height, std::span<const uint8_t> indices,
                                  const std::vector<Rgb3>& table, bool interlaced);

struct ReferenceImage {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<Rgb3> pixels;  // top-down, display order
};
// giflib's DGifSlurp and expansion through the image's (or the global) colour table.
ReferenceImage GiflibDecode(std::span<const uint8_t> gif);
