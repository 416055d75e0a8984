#pragma once
// The variable-length-code LZW decoder of GIF image data. It reads the data sub-blocks straight
// from the file's bytes and writes each pixel straight into its row: a 24-bit bitmap's rows
// through the colour table (in the four passes of an interlaced image), or plain indices.
//
// Every table entry knows its string's first byte, its length and where its pixels already
// stand in the output (the string of a new entry is the previous string followed by the first
// pixel of the current one, which the output holds side by side), so a code's string is one
// forward copy of pixels already written, not a walk back through its prefixes. Strings that
// were split over two rows have no such place and are built from their prefixes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class GifInput;

enum class LzwStatus {
    Finished,             // the end code was read after whole lines
    FinishedPartialLine,  // the end code was read in the middle of a line (that line is kept)
    OutputFull,           // the output was filled before the end code; the rest is not needed
    Truncated,            // the data ended before the end code; whole lines are kept
    NoData,               // not even the minimum code size byte was there
    BadCodeSize,          // the minimum code size lies outside 2..9
};

struct LzwResult {
    LzwStatus status = LzwStatus::NoData;
    size_t outputCount = 0;  // pixels kept, in the order they arrive
    // Codes that named no string yet were met (and decoded as the rules for them say).
    bool repairedCodes = false;
    // The data's sub-blocks were read up to their terminator or the end of the input.
    bool dataEnded = false;

    bool Failed() const { return status == LzwStatus::NoData || status == LzwStatus::BadCodeSize; }
};

// Where the pixels go: pixelCount pixels (at most width x height) in rows of width pixels,
// rowsStart + line x stride being the first byte of a line, lines in order or in the four
// interlace passes; outputBytes bytes from rowsStart on hold them all. Each pixel is
// bytesPerPixel bytes (1 or 3) taken from colours, 256 entries of that size followed by
// kLzwColourPadding more readable bytes, by the low byte of its index.
inline constexpr size_t kLzwColourPadding = 16;

struct LzwTarget {
    uint8_t* rowsStart = nullptr;
    size_t outputBytes = 0;
    size_t stride = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint64_t pixelCount = 0;
    bool interlaced = false;
    int bytesPerPixel = 1;
    const uint8_t* colours = nullptr;
};

class LzwDecoder {
public:
    static constexpr int kMinCodeSize = 2;
    static constexpr int kMaxMinCodeSize = 9;
    static constexpr int kMaxCodeBits = 12;
    static constexpr int kTableSize = 1 << kMaxCodeBits;

    // Decodes the sub-blocks that follow in input (the minimum code size already read) into
    // target. When the data end early, an unfinished line is not kept (its pixels may have
    // been written; the caller clears what is not kept).
    LzwResult Decode(int minCodeSize, GifInput& input, const LzwTarget& target);

    // The same over a stream that starts at the minimum code size byte, writing one index per
    // pixel into output in lines of lineWidth.
    LzwResult Decode(std::span<const uint8_t> stream, std::span<uint8_t> output, size_t lineWidth);

private:
    template <int BytesPerPixel>
    LzwResult Run(int minCodeSize, GifInput& input, const LzwTarget& target);

    std::array<uint16_t, kTableSize> prefix{};
    std::array<uint16_t, kTableSize> length{};
    std::array<uint8_t, kTableSize> suffix{};
    std::array<uint8_t, kTableSize> first{};
    std::array<const uint8_t*, kTableSize> place{};
};
