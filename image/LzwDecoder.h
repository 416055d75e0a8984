#pragma once
// The variable-length-code LZW decoder of GIF image data. It reads the minimum code size byte
// and the data sub-blocks after it, and writes one colour index per pixel.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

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
    size_t outputCount = 0;  // indices written
    // Codes that named no string yet were met (and decoded as the rules for them say).
    bool repairedCodes = false;

    bool Failed() const { return status == LzwStatus::NoData || status == LzwStatus::BadCodeSize; }
};

class LzwDecoder {
public:
    static constexpr int kMinCodeSize = 2;
    static constexpr int kMaxMinCodeSize = 9;
    static constexpr int kMaxCodeBits = 12;
    static constexpr int kTableSize = 1 << kMaxCodeBits;

    // input starts at the minimum code size byte; output's size bounds what is written (the
    // picture has no room for more). lineWidth > 0: when the data end early, an unfinished line
    // is not kept.
    LzwResult Decode(std::span<const uint8_t> input, std::span<uint8_t> output, size_t lineWidth);

private:
    bool NextByte(uint8_t& value);
    int32_t NextCode();
    void ResetTable();

    static constexpr std::array<uint16_t, kMaxCodeBits + 1> kCodeMasks = {
        0, 1, 3, 7, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095};

    uint16_t minCodeSize = 0;
    uint16_t codeSize = 0;
    uint16_t clearCode = 0;
    uint16_t endCode = 0;
    uint16_t firstFreeCode = 0;
    uint16_t codeLimit = 0;
    uint16_t nextFreeCode = 0;
    size_t bytesLeft = 0;  // unread bytes of the current sub-block
    uint32_t bitBuffer = 0;
    uint16_t bitsLeft = 0;
    const uint8_t* input = nullptr;
    const uint8_t* inputEnd = nullptr;

    std::array<uint8_t, kTableSize> suffix{};
    std::array<uint16_t, kTableSize> prefix{};
    // Length of each code's string, so that a string is written straight into its place in the
    // output, last byte first, instead of being reversed on a stack.
    std::array<uint16_t, kTableSize> length{};
};
